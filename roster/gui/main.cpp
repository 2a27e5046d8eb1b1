// Жомбус: start-up. The chooser comes first; everything else follows from its OK.
#include <QApplication>

#include "engine/clock.h"
#include "engine/random.h"
#include "roster/gui/program.h"
#include "roster/gui/startup.h"

int main(int argc, char** argv) {
    zhombus::ExpectDisplay();
    QApplication app(argc, argv);
    zhombus::DisplayFound();
    // The program speaks only Russian, so Qt's own texts do too, whatever the locale.
    zhombus::InstallQtRussian(app);
    // The program ends only by its own ways out, never because its last window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    zhombus::SystemClock clock;
    zhombus::Random rng;
    zhombus::Program program(QCoreApplication::applicationDirPath().toStdString(), clock, rng);
    return program.Run();
}
