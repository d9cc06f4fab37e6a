#include "ui/shell/QtDialoge.h"

#include "ui/shell/Menueplatz.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The extension a save dialog appends to a typed name without one, taken from "Name (*.ext)".
QString endungAusFilter(const QString& filter) {
    static const QRegularExpression muster(u"\\(\\*\\.([^)\\s;]+)\\)"_s);
    return muster.match(filter).captured(1);
}

// The file browser, a plain child of `rahmen`: a dialog is a window of its own unless told
// otherwise, and such a window inside the frame would never be shown.
QFileDialog* dateibrowser(const Dateidialog& d, QFileDialog::AcceptMode modus, QDialog& rahmen) {
    auto* browser = new QFileDialog(&rahmen);
    browser->setWindowFlags(Qt::Widget);
    browser->setSizeGripEnabled(false);
    browser->setOption(QFileDialog::DontUseNativeDialog);
    browser->setAcceptMode(modus);
    browser->setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    browser->setNameFilter(d.filter);
    if (modus == QFileDialog::AcceptSave)
        browser->setDefaultSuffix(endungAusFilter(d.filter));
    // A fresh account may have no documents folder yet.
    browser->setDirectory(QDir(d.ordner).exists() ? d.ordner : QDir::homePath());
    if (!d.vorschlag.isEmpty())
        browser->selectFile(d.vorschlag);
    if (!d.aktion.isEmpty())
        browser->setLabelText(QFileDialog::Accept, d.aktion);
    if (!d.abbrechen.isEmpty())
        browser->setLabelText(QFileDialog::Reject, d.abbrechen);
    QObject::connect(browser, &QFileDialog::finished, &rahmen, &QDialog::done);
    return browser;
}

// The toolkit's file dialog has no place for a question, so it sits below one in a frame of its
// own.
QString dateiWaehlen(const Dateidialog& d, QFileDialog::AcceptMode modus) {
    QDialog rahmen(QApplication::activeWindow());
    rahmen.setWindowTitle(d.titel);
    rahmen.setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(&rahmen);
    if (!d.hinweis.isEmpty()) {
        auto* frage = new QLabel(d.hinweis, &rahmen);
        frage->setTextFormat(Qt::PlainText);
        layout->addWidget(frage);
    }
    QFileDialog* browser = dateibrowser(d, modus, rahmen);
    layout->addWidget(browser);
    if (rahmen.exec() != QDialog::Accepted)
        return {};
    return browser->selectedFiles().value(0);
}

} // namespace

void QtDialoge::Warnung(const QString& text) {
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtDialoge::JaNein(const QString& titel, const QString& meldung, const QString& erklaerung,
                       Vorgabe vorgabe) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(titel);
    box.setTextFormat(Qt::PlainText);
    box.setText(meldung);
    box.setInformativeText(erklaerung);
    QPushButton* ja = box.addButton(u"Ja"_s, QMessageBox::YesRole);
    QPushButton* nein = box.addButton(u"Nein"_s, QMessageBox::NoRole);
    box.setDefaultButton(vorgabe == Vorgabe::Ja ? ja : nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

QString QtDialoge::DateiOeffnen(const Dateidialog& dialog) {
    return dateiWaehlen(dialog, QFileDialog::AcceptOpen);
}

QString QtDialoge::DateiSpeichern(const Dateidialog& dialog) {
    return dateiWaehlen(dialog, QFileDialog::AcceptSave);
}

QAction* QtDialoge::Menue(QMenu& menue, const QPoint& globalePosition) {
    const Menueplatz platz(menue, globalePosition);
    return menue.exec(globalePosition);
}

bool QtDialoge::Drucker(QPrinter& drucker) {
    QPageSetupDialog einrichtung(&drucker, QApplication::activeWindow());
    if (einrichtung.exec() != QDialog::Accepted)
        return false;
    QPrintDialog druck(&drucker, QApplication::activeWindow());
    return druck.exec() == QDialog::Accepted;
}
