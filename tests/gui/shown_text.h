#pragma once
// How a text comes out on screen: as the characters it holds, or taken as markup.
#include <QImage>
#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace zhombus::testing {

// Empty when `label` shows `text` character for character, that is when it paints exactly
// what a label like it that is told its text is plain paints; otherwise what went wrong.
inline QString NotShownAsWritten(QLabel* label, const QString& text) {
    if (label->text() != text) return QStringLiteral("it holds \"%1\"").arg(label->text());
    QWidget holder;  // a child label, so no window background is painted under it
    auto* plain = new QLabel(&holder);
    plain->setFont(label->font());
    plain->setPalette(label->palette());
    plain->setAlignment(label->alignment());
    plain->setWordWrap(label->wordWrap());
    plain->setMargin(label->margin());
    plain->setIndent(label->indent());
    plain->setAutoFillBackground(label->autoFillBackground());
    plain->setAttribute(Qt::WA_TranslucentBackground,
                        label->testAttribute(Qt::WA_TranslucentBackground));
    plain->setTextFormat(Qt::PlainText);
    plain->setText(text);
    plain->resize(label->size());
    if (label->grab().toImage() != plain->grab().toImage())
        return QStringLiteral("\"%1\" is not drawn as written").arg(text);
    return {};
}

// The characters a tooltip shows: Qt takes its text as markup whenever it looks like markup.
inline QString TooltipShows(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

}  // namespace zhombus::testing
