#include "ui/shell/QtDialoge.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The toolkit's file dialog has no place for a question, so it is set into a frame below one.
QString dateiWaehlen(const Dateidialog& d, QFileDialog::AcceptMode modus) {
    QDialog rahmen(QApplication::activeWindow());
    rahmen.setWindowTitle(d.titel);
    auto* layout = new QVBoxLayout(&rahmen);
    if (!d.hinweis.isEmpty()) {
        auto* frage = new QLabel(d.hinweis, &rahmen);
        frage->setTextFormat(Qt::PlainText);
        layout->addWidget(frage);
    }
    auto* dialog = new QFileDialog(&rahmen, Qt::Widget);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(modus);
    dialog->setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(d.filter);
    dialog->setDirectory(d.ordner);
    if (!d.vorschlag.isEmpty())
        dialog->selectFile(d.vorschlag);
    if (!d.aktion.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, d.aktion);
    if (!d.abbrechen.isEmpty())
        dialog->setLabelText(QFileDialog::Reject, d.abbrechen);
    layout->addWidget(dialog);
    QObject::connect(dialog, &QFileDialog::finished, &rahmen, &QDialog::done);
    if (rahmen.exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

void QtDialoge::Warnung(const QString& text) {
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtDialoge::JaNein(const QString& titel, const QString& meldung, const QString& erklaerung) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(titel);
    box.setTextFormat(Qt::PlainText);
    box.setText(meldung);
    box.setInformativeText(erklaerung);
    QPushButton* ja = box.addButton(u"Ja"_s, QMessageBox::YesRole);
    QPushButton* nein = box.addButton(u"Nein"_s, QMessageBox::NoRole);
    box.setDefaultButton(ja);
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
    return menue.exec(globalePosition);
}

bool QtDialoge::Drucker(QPrinter& drucker) {
    QPageSetupDialog einrichtung(&drucker, QApplication::activeWindow());
    if (einrichtung.exec() != QDialog::Accepted)
        return false;
    QPrintDialog druck(&drucker, QApplication::activeWindow());
    return druck.exec() == QDialog::Accepted;
}
