#include "ui/shell/VORKAlite.h"

int main(int argc, char** argv) {
    VORKAlite app(argc, argv);
    // A desktop opens a double-clicked configuration by naming it as the first argument.
    app.Starten(QCoreApplication::arguments().mid(1));
    return app.exec();
}
