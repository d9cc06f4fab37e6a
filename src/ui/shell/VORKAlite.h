#pragma once

#include "ui/shell/Startablauf.h"

#include <QApplication>

// The application object: runs the start-up for each document event and catches every failure
// that escapes an event handler, so the program keeps running.
class VORKAlite final : public QApplication {
    Q_OBJECT

public:
    VORKAlite(int& argc, char** argv);

    // Runs the start-up once the event loop turns: for the first argument as a document, or with
    // the search when there is none.
    void Starten(const QStringList& argumente);
    Startablauf& Ablauf() { return zAblauf; }

    bool notify(QObject* empfaenger, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void Dokument(const QString& datei);

    Startablauf zAblauf;
    bool zDokumentErhalten = false;
};
