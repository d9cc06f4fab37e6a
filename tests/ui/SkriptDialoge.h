#pragma once

#include "ui/shell/DialogAnbieter.h"
#include "ui/shell/Modales.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

// Answers every modal dialog from a script and records what was asked. A question or file dialog
// without a scripted answer fails the test and is answered as if cancelled; nothing ever blocks.
// A message that the test never looks at (through Warnungen()) fails it when the script ends: a
// handler that throws shows its failure as a message, and must not pass unnoticed.
class SkriptDialoge final : public DialogAnbieter {
public:
    struct Frage {
        QString titel, meldung, erklaerung;
        Vorgabe vorgabe;
    };
    struct Menuebild {
        QStringList eintraege;
        QStringList angehakt;
    };

    SkriptDialoge() { Modales::AnbieterSetzen(this); }
    ~SkriptDialoge() override {
        Modales::AnbieterSetzen(nullptr);
        for (qsizetype i = zGesehen; i < zWarnungen.size(); ++i)
            ADD_FAILURE() << "unerwartete Meldung: " << zWarnungen.at(i).toStdString();
    }
    SkriptDialoge(const SkriptDialoge&) = delete;
    SkriptDialoge& operator=(const SkriptDialoge&) = delete;

    void Warnung(const QString& text) override { zWarnungen << text; }

    // The messages shown so far; the test has seen them.
    const QStringList& Warnungen() {
        zGesehen = zWarnungen.size();
        return zWarnungen;
    }

    bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung,
                Vorgabe vorgabe) override {
        fragen.push_back({titel, meldung, erklaerung, vorgabe});
        if (antworten.empty()) {
            ADD_FAILURE() << "unerwartete Frage: " << meldung.toStdString();
            return false;
        }
        const bool ja = antworten.front();
        antworten.pop_front();
        return ja;
    }

    QString DateiOeffnen(const Dateidialog& dialog) override { return datei(dialog); }
    QString DateiSpeichern(const Dateidialog& dialog) override { return datei(dialog); }

    // Chooses the scripted item by its text; with nothing scripted the menu is dismissed.
    QAction* Menue(QMenu& menue, const QPoint&) override {
        Menuebild bild;
        for (QAction* a : menue.actions()) {
            const QString text = QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            bild.eintraege << text;
            if (a->isChecked())
                bild.angehakt << text;
        }
        menues.push_back(bild);
        if (menueWahl.empty())
            return nullptr;
        const QString wahl = menueWahl.front();
        menueWahl.pop_front();
        const int i = static_cast<int>(bild.eintraege.indexOf(wahl));
        if (i < 0) {
            ADD_FAILURE() << "kein Menüeintrag " << wahl.toStdString();
            return nullptr;
        }
        return menue.actions().at(i);
    }

    // Prints to the next PDF file of `drucke`; an empty name cancels the dialogs.
    bool Drucker(QPrinter& drucker) override {
        if (drucke.empty()) {
            ADD_FAILURE() << "unerwarteter Druckdialog";
            return false;
        }
        const QString pdf = drucke.front();
        drucke.pop_front();
        if (pdf.isEmpty())
            return false;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    }

    std::vector<Frage> fragen;
    std::deque<bool> antworten;
    std::vector<Dateidialog> dateidialoge;
    std::deque<QString> dateien;
    std::vector<Menuebild> menues;
    std::deque<QString> menueWahl;
    std::deque<QString> drucke;

private:
    QStringList zWarnungen;
    qsizetype zGesehen = 0;

    QString datei(const Dateidialog& dialog) {
        dateidialoge.push_back(dialog);
        if (dateien.empty()) {
            ADD_FAILURE() << "unerwarteter Dateidialog: " << dialog.titel.toStdString();
            return {};
        }
        const QString gewaehlt = dateien.front();
        dateien.pop_front();
        return gewaehlt;
    }
};
