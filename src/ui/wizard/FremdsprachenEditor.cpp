#include "ui/wizard/FremdsprachenEditor.h"

#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/PopupKnopf.h"
#include "ui/wizard/Seite.h"

#include <QCheckBox>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Klassen = 10;

QString klassenText(int k) {
    return u"Klasse "_s + QString::number(k);
}

// "Klasse 7" -> 7.
int klasseAus(const QString& text) {
    return text.section(u' ', 1, 1).toInt();
}

PopupKnopf* knopf(Seite& seite, const QString& text, const QRect& ort) {
    auto* k = seite.Platziere(new PopupKnopf(&seite), ort);
    k->setText(text);
    k->setFont(Schriften::System());
    return k;
}

void zustand(QToolButton* knopf, const QString& text, bool aktiv) {
    knopf->setText(text);
    knopf->setEnabled(aktiv);
}

} // namespace

FremdsprachenEditor::FremdsprachenEditor(Seite& seite, QCheckBox* checkBoxSprachen, Wahlsitzung& sitzung)
    : QObject(&seite), zCheckBox(checkBoxSprachen), zSitzung(sitzung) {
    for (int i = 1; i <= Zeilen; ++i)
        ZeileBauen(seite, i);
    connect(zCheckBox, &QCheckBox::clicked, this, &FremdsprachenEditor::CheckBoxSprachen_Action);
}

void FremdsprachenEditor::ZeileBauen(Seite& seite, int i) {
    const int oben = 440 + 27 * (i - 1);
    Zeile& z = zZeilen.at(i - 1);
    z.fach = knopf(seite, u"Fach"_s, {161, oben, 140, 22});
    z.fach->setObjectName(u"SekIFach%1"_s.arg(i));
    z.von = knopf(seite, u"von"_s, {309, oben, 100, 22});
    z.von->setObjectName(u"SpracheVon%1"_s.arg(i));
    z.bis = knopf(seite, u"bis"_s, {417, i == 2 ? 466 : oben, 100, 22});
    z.bis->setObjectName(u"SpracheBis%1"_s.arg(i));
    z.loeschen = seite.Platziere(new QToolButton(&seite), {525, oben, 22, 22});
    z.loeschen->setObjectName(u"Loeschbutton%1"_s.arg(i));
    z.loeschen->setText(u"x"_s);
    z.loeschen->setFont(Schriften::Arial(16));
    z.loeschen->setToolTip(u"Hiermit kannst du das eingegebene Fach wieder löschen."_s);
    z.loeschen->setAccessibleName(u"%1. Fremdsprache löschen"_s.arg(i));

    // The first-class menu is the same ten classes for every language; only its check mark moves.
    for (int k = 1; k <= Klassen; ++k)
        z.von->Popup->addAction(klassenText(k))->setCheckable(true);

    z.fach->MausGedrueckt = [this, i] { return SekIFach_MouseDown(i); };
    z.von->MausGedrueckt = [this, i] { return SpracheVon_MouseDown(i); };
    z.bis->MausGedrueckt = [this, i] { return SpracheBis_MouseDown(i); };
    connect(z.fach, &PopupKnopf::Gewaehlt, this, &FremdsprachenEditor::SekIFach_Action);
    connect(z.von, &PopupKnopf::Gewaehlt, this, [this, i](const QString& t) { SpracheVon_Action(i, t); });
    connect(z.bis, &PopupKnopf::Gewaehlt, this, [this, i](const QString& t) { SpracheBis_Action(i, t); });
    connect(z.loeschen, &QToolButton::clicked, this, [this, i] { Loeschbutton_Action(i); });
}

int FremdsprachenEditor::Anzahl() const {
    return zSitzung.DerSchueler().Basis.Sprachen->Anzahl();
}

bool FremdsprachenEditor::Offen() const {
    return zSitzung.DerSchueler().Neu || !zSitzung.SprachenBestaetigt();
}

void FremdsprachenEditor::UpdateFremdsprachen() {
    const Schueler& schueler = zSitzung.DerSchueler();
    const int n = Anzahl();
    const bool offen = Offen();
    for (int i = 1; i <= Zeilen; ++i) {
        Zeile& z = zZeilen.at(i - 1);
        const SprachKurs* s = schueler.LiefereSprache(i);
        if (i <= n && s) {
            zustand(
                z.fach,
                PopupKnopf::MenueText(s->Fach + u" - "_s + schueler.Katalog().FachNameVonKuerzel(s->Fach)),
                offen);
            zustand(z.von, s->VonSIKlasse(), offen);
            zustand(z.bis, s->BisSIKlasse(), offen && s->SIVon >= 1);
            z.loeschen->setEnabled(offen);
        } else {
            zustand(z.fach, u"Fach"_s, false);
            zustand(z.von, u"von"_s, false);
            zustand(z.bis, u"bis"_s, false);
            z.loeschen->setEnabled(false);
        }
        z.fach->HatMenue = false;
        z.von->HatMenue = i <= n;
        z.bis->HatMenue = i <= n;
    }
    // The first free row is where a language is added.
    if (n < Zeilen && offen) {
        PopupKnopf* frei = SekIFach(n + 1);
        frei->setEnabled(true);
        frei->HatMenue = true;
    }
}

bool FremdsprachenEditor::SekIFach_MouseDown(int i) {
    if (i != Anzahl() + 1)
        return true;
    const Schueler& schueler = zSitzung.DerSchueler();
    Menge rest = zSitzung.Version().ErlaubteFaecherSekundar();
    rest.MengeEntnehmen(schueler.Basis.Sprachen->FachMenge());
    if (rest.Leer())
        return true;
    QMenu* menue = SekIFach(i)->Popup;
    menue->clear();
    const APODatei& katalog = schueler.Katalog();
    for (int j = 0; j <= katalog.FaecherMax(); ++j) {
        const Fach* f = katalog.FachZeigen(j);
        if (rest.Enthalten(f->Kuerzel))
            menue->addAction(PopupKnopf::MenueText(f->Kuerzel + u" - "_s + f->Bezeichnung));
    }
    return false;
}

void FremdsprachenEditor::SekIFach_Action(const QString& text) {
    zSitzung.SpracheAnfuegen(text.left(text.indexOf(u" - "_s)));
}

bool FremdsprachenEditor::SpracheVon_MouseDown(int i) {
    const SprachKurs* s = zSitzung.DerSchueler().LiefereSprache(i);
    if (i > Anzahl() || !s)
        return true;
    const QList<QAction*> eintraege = SpracheVon(i)->Popup->actions();
    for (int k = 1; k <= eintraege.size(); ++k)
        eintraege.at(k - 1)->setChecked(k == s->SIVon);
    return false;
}

void FremdsprachenEditor::SpracheVon_Action(int i, const QString& text) {
    zSitzung.SpracheVonSetzen(i, klasseAus(text));
}

bool FremdsprachenEditor::SpracheBis_MouseDown(int i) {
    const SprachKurs* s = zSitzung.DerSchueler().LiefereSprache(i);
    if (!s)
        return true;
    QMenu* menue = SpracheBis(i)->Popup;
    menue->clear();
    for (int k = s->SIVon; k <= Klassen; ++k) {
        QAction* eintrag = menue->addAction(klassenText(k));
        eintrag->setCheckable(true);
        eintrag->setChecked(s->SIBis > 0 && k == s->SIBis);
    }
    return false;
}

void FremdsprachenEditor::SpracheBis_Action(int i, const QString& text) {
    zSitzung.SpracheBisSetzen(i, klasseAus(text));
}

void FremdsprachenEditor::Loeschbutton_Action(int i) {
    zSitzung.SpracheLoeschen(i);
}

void FremdsprachenEditor::CheckBoxSprachen_Action(bool angehakt) {
    if (!angehakt || !zSitzung.DerSchueler().FremdSprachenGeaendert()) {
        zSitzung.SprachenBestaetigen(angehakt, false);
        return;
    }
    if (Modales::JaNein(u"Fremdsprachen geändert"_s,
                        u"Sollen die Korrekturen der Fremdspracheneinträge wieder zurückgenommen werden?"_s,
                        u"Die Fremdspracheneinträge wurden geändert. Die ursprünglichen Einträge können "
                        u"also nicht korrekt gewesen sein."_s,
                        Vorgabe::Nein))
        zSitzung.SprachenBestaetigen(true, true);
    else
        zCheckBox->setChecked(false);
}
