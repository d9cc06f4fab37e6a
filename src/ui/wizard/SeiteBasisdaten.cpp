#include "ui/wizard/SeiteBasisdaten.h"

#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/FremdsprachenEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A name must still fit the file's length byte after scrambling, at up to four bytes a character.
constexpr int MaxNamenLaenge = 63;
constexpr int Beschriftungsbreite = 100;
constexpr int Namensbreite = 353;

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
    u"du in der Sekundarstufe\u00a0I belegt hast. Deshalb ist es erforderlich, dass du diese hier "
    u"einträgst.\n"
    u"\n"
    u"Ein Klick auf das jeweilige Feld öffnet ein Menü, aus dem du die passende Eintragung auswählen kannst. "
    u"Mit der „x“-Schaltfläche kannst du ein versehentlich eingetragenes Fach wieder löschen. \n"
    u"\n"
    u"Deine Beratungslehrer werden deine Eintragungen prüfen und mit ihnen kannst du auch Unstimmigkeiten "
    u"klären. "_s;

} // namespace

SeiteBasisdaten::SeiteBasisdaten(Wahlsitzung& sitzung) : zSitzung(sitzung) {
    zLabel1 = Ueberschrift(u"Erfassung der Basisdaten"_s, Schriften::Arial(20, true));
    zLabelName = Beschriftung(u"Name"_s);
    zTextFieldName = Namensfeld(u"Name"_s);
    zLabelVorname = Beschriftung(u"Vorname"_s);
    zTextFieldVorname = Namensfeld(u"Vorname"_s);
    zLabelName->setBuddy(zTextFieldName);
    zLabelVorname->setBuddy(zTextFieldVorname);
    zNamenHinweis = Mehrzeilig(u"Deinen Namen hat die Schule eingetragen; ändern kann ihn nur die Schule."_s,
                               Schriften::System());
    zTextLabelAlt = Mehrzeilig(TextAlt, Schriften::System());
    zTextLabelNeu = Mehrzeilig(TextNeu, Schriften::System());

    zCheckBoxSprachen = new QCheckBox(u"Die Fremdsprachendaten sind korrekt!"_s, Flaeche());
    zCheckBoxSprachen->setFont(Schriften::Arial(13));
    zCheckBoxSprachen->setChecked(zSitzung.SprachenBestaetigt());

    zLabelFremdsprachen = Beschriftung(u"Fremdsprachen"_s);
    zGroupSekI1 = new QGroupBox(Flaeche());
    zGroupSekI1->setFont(Schriften::Arial(9));
    zGroupSekI1->setAccessibleName(u"Fremdsprachen der Sekundarstufe I"_s);
    zSprachen = new FremdsprachenEditor(*zGroupSekI1, zCheckBoxSprachen, zSitzung);

    auto* namen = new QGridLayout;
    namen->setHorizontalSpacing(12);
    namen->addWidget(zLabelName, 0, 0);
    namen->addWidget(zTextFieldName, 0, 1);
    namen->addWidget(zLabelVorname, 1, 0);
    namen->addWidget(zTextFieldVorname, 1, 1);
    namen->addWidget(zNamenHinweis, 2, 1);
    namen->setColumnStretch(2, 1);
    auto* sprachen = new QGridLayout;
    sprachen->setHorizontalSpacing(12);
    sprachen->addWidget(zCheckBoxSprachen, 0, 1);
    sprachen->addWidget(zLabelFremdsprachen, 1, 0, Qt::AlignTop);
    sprachen->addWidget(zGroupSekI1, 1, 1);
    sprachen->setColumnStretch(2, 1);
    auto* inhalt = new QVBoxLayout;
    inhalt->setSpacing(16);
    inhalt->addLayout(namen);
    inhalt->addWidget(zTextLabelAlt);
    inhalt->addWidget(zTextLabelNeu);
    inhalt->addLayout(sprachen);
    Einspaltig(zLabel1, inhalt);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteBasisdaten::Geaendert);
}

QLabel* SeiteBasisdaten::Beschriftung(const QString& text) {
    auto* label = new QLabel(text, Flaeche());
    label->setFont(Schriften::System());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(Beschriftungsbreite);
    return label;
}

QLineEdit* SeiteBasisdaten::Namensfeld(const QString& name) {
    auto* feld = new QLineEdit(Flaeche());
    feld->setFont(Schriften::System());
    feld->setAccessibleName(name);
    feld->setMinimumWidth(Namensbreite);
    return feld;
}

void SeiteBasisdaten::Vorbereiten() {
    const Schueler& schueler = zSitzung.DerSchueler();
    const bool neu = schueler.Neu;
    zTextLabelAlt->setVisible(!neu);
    zTextLabelNeu->setVisible(neu);
    const Einstellungen& einstellungen = zSitzung.EinstellungenZeigen();
    zCheckBoxSprachen->setVisible(!neu && (einstellungen.sprachenKorrekt || einstellungen.mitListe));
    if (!neu && zCheckBoxSprachen->isHidden())
        zTextLabelAlt->setText(TextAltNochEinmal);

    zTextFieldName->setText(schueler.Basis.Name);
    zTextFieldVorname->setText(schueler.Basis.Vorname);
    // Names the school entered are shown as text, with a word on who can change them.
    for (QLineEdit* feld : {zTextFieldName, zTextFieldVorname}) {
        feld->setReadOnly(!neu);
        feld->setFrame(neu);
        feld->setFocusPolicy(neu ? Qt::StrongFocus : Qt::NoFocus);
        if (!neu) {
            QPalette p = feld->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Window));
            feld->setPalette(p);
        }
    }
    zNamenHinweis->setVisible(!neu);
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
