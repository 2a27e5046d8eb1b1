// Жомбус: start-up. The chooser comes first; everything else follows from its OK.
#include <QApplication>

#include "engine/clock.h"
#include "engine/random.h"
#include "roster/gui/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends only by its own ways out, never because its last window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    zhombus::SystemClock clock;
    zhombus::Random rng;
    zhombus::Program program(QCoreApplication::applicationDirPath().toStdString(), clock, rng);
    return program.Run();
}
