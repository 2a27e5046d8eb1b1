/*
 * Keeps Qt's messages back while the application object is being built, and gives Qt's own texts a
 * Russian translation. ExpectDisplay puts HoldWhileStarting in place as the message handler; it
 * queues each message, or ends the process on a fatal one. DisplayFound puts the earlier handler
 * back and replays the queue in order. The two share the file-level pointers below, and held is
 * null until ExpectDisplay has run, so DisplayFound must come second.
 */
#include "roster/gui/startup.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace zhombus {

namespace {

// Owns copies of the context's strings, because the pointers Qt passes need not outlive the
// handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
QList<HeldMessage>* held = nullptr;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt can't start without a window system; whatever it said before is beside the point.
        std::fputs(kNoDisplayMessage, stderr);
        std::fputc('\n', stderr);
        // _exit flushes no stdio buffers and runs no destructors, so the text is pushed out first.
        std::fflush(stderr);
        ::_exit(kNoDisplayExitCode);
    }
    held->append({type, context.file, context.function, context.category, context.line, text});
}

// Qt's Russian texts. Qt 6 asks for the file dialog's kinds of entry ("Folder", "%1 File", ...)
// under a context that Debian's translation still files under the file dialog's own name.
class QtRussian final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && context != nullptr &&
            std::strcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", source, disambiguation, n);
        return text;
    }
};

}  // namespace

void ExpectDisplay() {
    static QList<HeldMessage> messages;
    held = &messages;
    previous_handler = qInstallMessageHandler(HoldWhileStarting);
}

void DisplayFound() {
    // Restored before the replay: otherwise qt_message_output would lead back to
    // HoldWhileStarting, which appends to the list being walked.
    qInstallMessageHandler(previous_handler);
    for (const HeldMessage& m : *held) {
        // A null pointer was stored as an empty array, so empty turns back into null here.
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        if (previous_handler != nullptr) {
            previous_handler(m.type, context, m.text);
        } else {
            qt_message_output(m.type, context, m.text);
        }
    }
    held->clear();
}

bool InstallQtRussian(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QtRussian(&app);
    // The locale lookup falls back from qtbase_ru_RU to qtbase_ru.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zhombus
