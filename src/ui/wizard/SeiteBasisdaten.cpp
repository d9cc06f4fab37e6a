#include "ui/wizard/SeiteBasisdaten.h"

#include "config/Daten.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/FremdsprachenEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// A name must still fit the file's length byte after scrambling, at up to four bytes a character.
constexpr int MaxNamenLaenge = 63;

const QString TextAlt =
    u"Überprüfe zunächst die folgende Übersicht über die Fremdsprachen, die du in der Sekundarstufe\u00a0I "
    u"belegt hast. \n"
    u"Deine Beratungslehrer haben diese Eintragungen aufgrund der in der Schule gespeicherten Daten "
    u"vorgenommen. \n"
    u"\n"
    u"Dabei kann es sein, dass die Daten nicht vollständig vorlagen oder versehentlich falsch eingetragen "
    u"wurden.\n"
    u"\n"
    u"Wenn aus deiner Sicht Daten fehlen oder vorhandene Daten fehlerhaft sind, solltest du das dadurch "
    u"kennzeichnen, dass du das Häkchen entfernst, das die Korrektheit der Eintragungen bestätigt, und nach "
    u"Möglichkeit Korrekturen vornehmen.\n"
    u"\n"
    u"\n"_s;

const QString TextAltNochEinmal =
    u"Überprüfe noch einmal die folgende Übersicht über die Fremdsprachen, die du in der "
    u"Sekundarstufe\u00a0I belegt hast.\n"
    u"\n"
    u"Wenn aus deiner Sicht Daten fehlen oder vorhandene Daten fehlerhaft sind, solltest du nach Möglichkeit "
    u"Korrekturen vornehmen."_s;

const QString TextNeu =
    u"Eine wichtige Voraussetzung für eine korrekte Laufbahnplanung ist die Kenntnis der Fremdsprachen, die "
    u"du in der Sekundarstufe I belegt hast. Deshalb ist es erforderlich, dass du diese hier einträgst.\n"
    u"\n"
    u"Ein Klick auf das jeweilige Feld öffnet ein Menü, aus dem du die passende Eintragung auswählen kannst. "
    u"MIt der „X“-Schaltfläche kannst Du ein versehentlich eingetragenes Fach wieder löschen. \n"
    u"\n"
    u"Deine Beratungslehrer werden deine Eintragungen prüfen und mit ihnen kannst du auch Unstimmigkeiten "
    u"klären. "_s;

} // namespace

SeiteBasisdaten::SeiteBasisdaten(const QWidget& flaeche, Wahlsitzung& sitzung)
    : Seite(flaeche), zSitzung(sitzung) {
    zLabel1 = Ueberschrift(u"Erfassung der Basisdaten"_s, Schriften::Arial(20, true));
    zLabelName = Beschriftung(u"Name"_s, {48, 117, 100, 20});
    zTextFieldName = Namensfeld(u"Name"_s, {160, 116, 353, 22});
    zLabelVorname = Beschriftung(u"Vorname"_s, {48, 151, 100, 20});
    zTextFieldVorname = Namensfeld(u"Vorname"_s, {160, 150, 353, 22});
    zTextLabelAlt = Mehrzeilig(TextAlt, {40, 230, 772, 132}, Schriften::System());
    zTextLabelNeu = Mehrzeilig(TextNeu, {44, 230, 772, 132}, Schriften::System());

    zCheckBoxSprachen =
        Platziere(new QCheckBox(u"Die Fremdsprachendaten sind korrekt!"_s, this), {145, 379, 284, 20});
    zCheckBoxSprachen->setFont(Schriften::Arial(13));
    zCheckBoxSprachen->setChecked(zSitzung.SprachenBestaetigt());

    zLabelFremdsprachen = Beschriftung(u"Fremdsprachen"_s, {40, 441, 100, 20});
    zGroupSekI1 = Platziere(new QGroupBox(this), {153, 433, 402, 171});
    zGroupSekI1->setFont(Schriften::Arial(9));
    // The buttons lie over the group box, not in it: created after it, they stay in front.
    zSprachen = new FremdsprachenEditor(*this, zCheckBoxSprachen, zSitzung);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteBasisdaten::Geaendert);
}

QLabel* SeiteBasisdaten::Beschriftung(const QString& text, const QRect& ort) {
    auto* label = Platziere(new QLabel(text, this), ort);
    label->setFont(Schriften::System());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* SeiteBasisdaten::Namensfeld(const QString& name, const QRect& ort) {
    auto* feld = Platziere(new QLineEdit(this), ort);
    feld->setFont(Schriften::System());
    feld->setAccessibleName(name);
    return feld;
}

void SeiteBasisdaten::Vorbereiten() {
    const Schueler& schueler = zSitzung.DerSchueler();
    const bool neu = schueler.Neu;
    zTextLabelAlt->setVisible(!neu);
    zTextLabelNeu->setVisible(neu);
    zCheckBoxSprachen->setVisible(!neu && (Daten::sprachenKorrekt || Daten::mitListe));
    if (!neu && zCheckBoxSprachen->isHidden())
        zTextLabelAlt->setText(TextAltNochEinmal);

    zTextFieldName->setText(schueler.Basis.Name);
    zTextFieldVorname->setText(schueler.Basis.Vorname);
    zTextFieldName->setReadOnly(!neu);
    zTextFieldVorname->setReadOnly(!neu);
    if (neu) {
        zTextFieldName->setMaxLength(MaxNamenLaenge);
        zTextFieldVorname->setMaxLength(MaxNamenLaenge);
    }
    // Only what the student types is an edit; undo and redo put their text back without one.
    connect(zTextFieldName, &QLineEdit::textEdited, &zSitzung, &Wahlsitzung::NameSetzen);
    connect(zTextFieldVorname, &QLineEdit::textEdited, &zSitzung, &Wahlsitzung::VornameSetzen);

    zSprachen->UpdateFremdsprachen();
}

void SeiteBasisdaten::Geaendert(const Aenderung& aenderung) {
    if (aenderung.namen) {
        const Basisdaten& basis = zSitzung.DerSchueler().Basis;
        for (const auto& [feld, text] :
             {std::pair{zTextFieldName, basis.Name}, std::pair{zTextFieldVorname, basis.Vorname}})
            if (feld->text() != text)
                feld->setText(text);
    }
    if (aenderung.sprachen) {
        zCheckBoxSprachen->setChecked(zSitzung.SprachenBestaetigt());
        zSprachen->UpdateFremdsprachen();
    }
}
