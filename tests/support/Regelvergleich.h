#pragma once

#include "core/Hilfsmittel.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Aktualisieren.h"
#include "rules/Auswertung.h"
#include "rules/Fehlertexte.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Laufprogramm.h"
#include "rules/Programmauswertung.h"
#include "rules/Pruefungen.h"
#include "rules/Regelprogramm.h"
#include "rules/Textauswertung.h"
#include "student/Schueler.h"

#include <QStringList>
#include <bit>
#include <cstring>
#include <functional>

// Holds the prepared rules (Regelprogramm, Laufprogramm) against the rules read as text
// (Textauswertung) for one student: every function returns what differs, the empty text when
// both give the same, failures included.
namespace vergleich {

using namespace Qt::Literals::StringLiterals;

// A result or the configuration error that took its place, as text.
inline QString ergebnis(const std::function<QString()>& f) {
    try {
        return f();
    } catch (const Konfigurationsfehler& e) {
        return u"Konfigurationsfehler: "_s + e.meldung();
    }
}

inline QString unterschied(const QString& was, const QString& text, const QString& mitText,
                           const QString& vorbereitet) {
    if (mitText == vorbereitet)
        return {};
    return u"%1 «%2»: als Text %3, vorbereitet %4"_s.arg(was, text.left(200), mitText, vorbereitet);
}

inline QString zahlText(float z) {
    return u"%1 (%2)"_s.arg(static_cast<double>(z)).arg(std::bit_cast<quint32>(z));
}

// What a walk leaves in the student: the error set, the run lists, the flag and the hours.
inline QString zustand(const Schueler& s) {
    QStringList stunden;
    for (int h = 1; h <= 6; ++h)
        stunden << QString::number(s.Stunden.Stundenzahl[h]);
    return u"Fehler %1, geprüft %2, geändert %3, Stunden %4"_s
        .arg(s.Basis.Fehlermenge.Ausgeben(), s.Basis.GeprueftMenge.Ausgeben())
        .arg(s.BasisGeaendert)
        .arg(stunden.join(u' '));
}

inline QString meldungen(const std::vector<Pruefmeldung>& m) {
    QStringList teile;
    for (const Pruefmeldung& p : m)
        teile << u"%1%2 %3"_s.arg(p.nummer).arg(p.warnung ? u" W"_s : QString(), p.text);
    return teile.join(u" | "_s);
}

// A panel's refresh as it was before the rules were prepared: the walk over the text, then the
// message of every number of the error set.
inline std::vector<Pruefmeldung> aktualisierenMitText(Schueler& s, const Pruefliste& lauf) {
    FehlermengeLeeren(s);
    s.Basis.GeprueftMenge.Leeren();
    Textauswertung::Pruefen(s, lauf);
    std::vector<Pruefmeldung> m;
    const Menge fehler = Fehlermenge(s);
    for (int i = 1; i <= fehler.Anzahl(); ++i) {
        const int nummer = Hilfsmittel::ZahlWert(fehler.Element(i));
        QString text = FehlerText(s, nummer);
        if (!text.isEmpty())
            m.push_back({nummer, text, Pruefungen::IstWarnung(text)});
    }
    return m;
}

// The refresh of a panel, and the walk into sets that already hold a number and a run list
// (list 310 is then not run again by «PRUEFE?»).
inline QString lauf(Schueler& s, const Pruefliste& l) {
    const auto beide = [&](const QString& fehler, const QString& geprueft,
                           const std::function<QString()>& f) -> QString {
        s.BasisGeaendert = false;
        s.Basis.Fehlermenge.Setzen(fehler);
        s.Basis.GeprueftMenge.Setzen(geprueft);
        const QString e = ergebnis(f);
        return e + u" / "_s + zustand(s);
    };
    const auto leer = [&](const std::function<QString()>& f) { return beide(u","_s, u","_s, f); };
    const auto gefuellt = [&](const std::function<QString()>& f) {
        return beide(u",5500,7,"_s, u",310,"_s, f);
    };
    const QString a = leer([&]() -> QString { return meldungen(aktualisierenMitText(s, l)); });
    const QString b = leer([&]() -> QString { return meldungen(Aktualisieren(s, l)); });
    const QString c = gefuellt([&]() -> QString {
        Textauswertung::Pruefen(s, l);
        return QString();
    });
    const QString d = gefuellt([&]() -> QString {
        Pruefen(s, l);
        return QString();
    });
    return unterschied(u"Aktualisieren"_s, l.Bezeichnung, a, b) +
           unterschied(u"Pruefen"_s, l.Bezeichnung, c, d);
}

// One text as condition, number and set expression, prepared in a program of its own and read as
// text; the expressions with the rest of the text they leave.
inline QString text(const Schueler& s, const QString& t) {
    const APOGost* apo = s.AktuelleAPO();
    if (!apo)
        return {};
    const Regelprogramm p(*apo, Regeltexte{{t}, {t}, {t}});
    const auto mitAuswertung = [&](auto f) { return MitAuswertung(p, s, f); };
    QString u = unterschied(
        u"Bedingung"_s, t,
        ergebnis([&]() -> QString { return QString::number(Textauswertung::Pruefe(s, t)); }),
        ergebnis([&]() -> QString {
            return QString::number(mitAuswertung([&](auto& a) { return a.bedingung(p.Bedingung(t)); }));
        }));
    u += unterschied(u"Zahl"_s, t, ergebnis([&]() -> QString {
                         QString rest = t;
                         return zahlText(Textauswertung::ErmittleZahl(s, rest)) + u" Rest "_s + rest;
                     }),
                     ergebnis([&]() -> QString {
                         const Regelprogramm::Ausdruck* a = p.Zahl(t);
                         return zahlText(mitAuswertung([&](auto& x) { return x.zahl(a->knoten); })) +
                                u" Rest "_s + a->rest;
                     }));
    u += unterschied(u"Menge"_s, t, ergebnis([&]() -> QString {
                         QString rest = t;
                         return Textauswertung::ErmittleMenge(s, rest).Ausgeben() + u" Rest "_s + rest;
                     }),
                     ergebnis([&]() -> QString {
                         const Regelprogramm::Ausdruck* a = p.Menge(t);
                         const Menge m = mitAuswertung(
                             [&](auto& x) { return MengeAusKlassen(p.Form(), x.mengeGeordnet(a->knoten)); });
                         return m.Ausgeben() + u" Rest "_s + a->rest;
                     }));
    return u;
}

// Every rule of the student's version through the public functions, which use the version's
// prepared program, against the rules read as text: the conditions of the checks and of the
// marking lists, the calculations, the marking lists' subject descriptions, and the run list of
// every list that forms a group (the panels' lists among them; they call all others).
inline QString version(Schueler& s) {
    const APOGost* apo = s.AktuelleAPO();
    if (!apo)
        return {};
    const Regeltexte texte = Regelprogramm::TexteDerVersion(*apo);
    QString u;
    for (const QString& t : texte.bedingungen)
        u += unterschied(u"Bedingung"_s, t,
                         ergebnis([&]() -> QString { return QString::number(Textauswertung::Pruefe(s, t)); }),
                         ergebnis([&]() -> QString { return QString::number(Pruefe(s, t)); }));
    for (const QString& t : texte.zahlen) {
        const auto zahl = [&](auto rechnen) {
            return ergebnis([&]() -> QString {
                QString rest = t;
                return zahlText(rechnen(rest)) + u" Rest "_s + rest;
            });
        };
        u += unterschied(u"Zahl"_s, t, zahl([&](QString& r) { return Textauswertung::ErmittleZahl(s, r); }),
                         zahl([&](QString& r) { return ErmittleZahl(s, r); }));
    }
    for (const QString& t : texte.mengen) {
        const auto menge = [&](auto rechnen) {
            return ergebnis([&]() -> QString {
                QString rest = t;
                return rechnen(rest).Ausgeben() + u" Rest "_s + rest;
            });
        };
        u +=
            unterschied(u"Menge"_s, t, menge([&](QString& r) { return Textauswertung::ErmittleMenge(s, r); }),
                        menge([&](QString& r) { return ErmittleMenge(s, r); }));
    }
    for (int l = 0; l <= apo->PruefListenMax(); ++l) {
        if (!apo->PrueflistenZeigen(l)->Anzeigen)
            continue;
        const int id = apo->PrueflistenZeigen(l)->Id;
        try {
            u += lauf(s, *Hauptliste(*apo, id));
        } catch (const Konfigurationsfehler&) {
            // The list calls a missing one or itself: no run list, for either evaluator.
        }
    }
    return u;
}

} // namespace vergleich
