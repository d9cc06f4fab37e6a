#include "ui/shell/QtDialoge.h"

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

// The toolkit's file dialog has no place for a question, so it sits below one in a frame of its
// own. A dialog is a window of its own unless told otherwise; inside the frame it must be a plain
// child, or the frame shows nothing but the question.
QString dateiWaehlen(const Dateidialog& d, QFileDialog::AcceptMode modus) {
    QDialog rahmen(QApplication::activeWindow());
    rahmen.setWindowTitle(d.titel);
    auto* layout = new QVBoxLayout(&rahmen);
    if (!d.hinweis.isEmpty()) {
        auto* frage = new QLabel(d.hinweis, &rahmen);
        frage->setTextFormat(Qt::PlainText);
        layout->addWidget(frage);
    }
    auto* dialog = new QFileDialog(&rahmen);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(modus);
    dialog->setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(d.filter);
    if (modus == QFileDialog::AcceptSave)
        dialog->setDefaultSuffix(endungAusFilter(d.filter));
    // A fresh account may have no documents folder yet.
    dialog->setDirectory(QDir(d.ordner).exists() ? d.ordner : QDir::homePath());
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
    return menue.exec(globalePosition);
}

bool QtDialoge::Drucker(QPrinter& drucker) {
    QPageSetupDialog einrichtung(&drucker, QApplication::activeWindow());
    if (einrichtung.exec() != QDialog::Accepted)
        return false;
    QPrintDialog druck(&drucker, QApplication::activeWindow());
    return druck.exec() == QDialog::Accepted;
}
