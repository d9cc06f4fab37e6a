/*
 * Builds the two pipe-separated files of the school administration's interface from the course
 * table: one line per course a student takes in a half-year, and one line per foreign language of
 * lower secondary school. Export first indexes the school's student records by id and by
 * case-folded name; bilden then handles the table's students in order, matching each by its guid
 * first and by its name second. A student without a match, without a birth date, with a separator
 * or control character, or with a half-year the interface does not know is listed with the reason
 * in ausgelassen. Such a student gets no lines in either file, because the lines are gathered
 * first and appended only at the end.
 */
#include "tools/jahrgang/Verwaltungsexport.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// leistung fills these columns by position: its three person fields and sixteen values must stay
// in this order and count.
const QStringList LeistungsdatenKopf{u"Nachname"_s,
                                     u"Vorname"_s,
                                     u"Geburtsdatum"_s,
                                     u"Jahr"_s,
                                     u"Abschnitt"_s,
                                     u"Fach"_s,
                                     u"Fachlehrer"_s,
                                     u"Kursart"_s,
                                     u"Kurs"_s,
                                     u"Note"_s,
                                     u"Abiturfach"_s,
                                     u"Wochenstd."_s,
                                     u"Externe Schulnr."_s,
                                     u"Zusatzkraft"_s,
                                     u"Wochenstd. ZK"_s,
                                     u"Jahrgang"_s,
                                     u"Jahrgänge"_s,
                                     u"Fehlstd."_s,
                                     u"unentsch. Fehlstd."_s};
// Matched by position to the three person fields and six language values built in schueler.
const QStringList SprachenfolgenKopf{u"Nachname"_s,      u"Vorname"_s,      u"Geburtsdatum"_s,
                                     u"Fach"_s,          u"Reihenfolge"_s,  u"Jahrgang von"_s,
                                     u"Abschnitt von"_s, u"Jahrgang bis"_s, u"Abschnitt bis"_s};
// The phases of the upper school, two half-years each.
const std::array<QString, 3> Jahrgaenge{u"EF"_s, u"Q1"_s, u"Q2"_s};

// Trimmed and case-folded, so "Müller " and "MÜLLER" meet. The line break keeps the two names
// apart: ("Ab", "c") and ("A", "bc") give different keys.
QString schluessel(const QString& name, const QString& vorname) {
    return name.trimmed().toCaseFolded() + u'\n' + vorname.trimmed().toCaseFolded();
}

// The student's kind of course as the interface names it: in the qualification phase the third
// and fourth Abitur subjects are courses of their own kind.
QString kursart(Kursart art, bool schriftlich, int abiturfach, bool qualifikationsphase) {
    switch (art) {
    case Kursart::Leistungskurs:
        return abiturfach == 2 ? u"LK2"_s : u"LK1"_s;
    case Kursart::Zusatzkurs:
        return u"ZK"_s;
    case Kursart::Projektkurs:
        return u"PJK"_s;
    case Kursart::Vertiefungskurs:
        return u"VTF"_s;
    case Kursart::Grundkurs:
        break;
    }
    if (qualifikationsphase && (abiturfach == 3 || abiturfach == 4))
        return u"AB%1"_s.arg(abiturfach);
    return schriftlich ? u"GKS"_s : u"GKM"_s;
}

// Two digits with a leading zero: 5 gives "05". A value of 0 or below means "not given" and gives
// an empty cell.
QString klasse(int k) {
    return k > 0 ? u"%1"_s.arg(k, 2, 10, QChar(u'0')) : QString();
}

// A field may hold neither the separator nor a line break: the row would fall apart.
bool tauglich(const QString& text) {
    // Other_Control covers line breaks, carriage returns and tabs.
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == u'|' || c.category() == QChar::Other_Control; });
}

class Export {
public:
    // Keeps pointers into stamm, so the records must outlive this object; VerwaltungsexportBilden
    // uses it only within the call.
    Export(const Kurswahltabelle& t, const std::vector<Stammsatz>& stamm, int schuljahr)
        : zTabelle(t), zSchuljahr(schuljahr) {
        for (const Stammsatz& s : stamm) {
            // Records without an id can be found only by name. Of two records with the same id,
            // QHash::insert keeps the later one.
            if (!s.id.isEmpty())
                zNachId.insert(s.id, &s);
            const QString k = schluessel(s.name, s.vorname);
            // A third record with the same name also finds the key present, so the entry stays
            // null.
            zNachName.insert(k, zNachName.contains(k) ? nullptr : &s); // two of one name: no match by name
        }
    }

    Verwaltungsexport bilden() {
        // Each file starts with its header line. Leistungsdaten is at index 0 and Sprachenfolgen
        // at 1; schueler appends to them by those indices.
        Verwaltungsexport e{{{u"SchuelerLeistungsdaten.dat"_s, {LeistungsdatenKopf.join(u'|')}},
                             {u"SchuelerSprachenfolgen.dat"_s, {SprachenfolgenKopf.join(u'|')}}},
                            {}};
        for (std::uint32_t i = 0; i < zTabelle.schueler().size(); ++i)
            schueler(i, e);
        return e;
    }

private:
    void schueler(std::uint32_t i, Verwaltungsexport& e) {
        const Uebersichtszeile& z = *zTabelle.schueler()[i];
        // No record has an empty id, so an empty guid always falls through to the name.
        const Stammsatz* s = zNachId.value(z.guid, nullptr);
        if (!s)
            s = zNachName.value(schluessel(z.name, z.vorname), nullptr);
        const auto auslassen = [&](const QString& grund) {
            e.ausgelassen.push_back({z.name, z.vorname, grund});
        };
        if (!s)
            return auslassen(
                u"nicht in der Schülerdatei der Schule (weder die Kennung noch der Name passt)"_s);
        if (s->geburtsdatum.isEmpty())
            return auslassen(u"ohne Geburtsdatum in der Schülerdatei der Schule"_s);
        // Name, first name and birth date, taken from the school's record rather than the choice
        // file: they begin every line of both files.
        const QStringList person{s->name, s->vorname, s->geburtsdatum};
        if (!std::all_of(person.begin(), person.end(), tauglich) ||
            !std::all_of(z.belegung.begin(), z.belegung.end(),
                         [](const Fachbelegung& f) { return tauglich(f.fach); }) ||
            !std::all_of(z.sprachen.begin(), z.sprachen.end(),
                         [](const Sprachfolge& f) { return tauglich(f.fach); }))
            return auslassen(u"ein Name, ein Datum oder ein Fach mit „|“ oder einem Steuerzeichen"_s);
        // Gathered locally, so that a half-year rejected partway through leaves nothing of this
        // student in either file.
        QStringList zeilen;
        for (const Kurswahl& w : zTabelle.kurseVon(i))
            if (const auto zeile = leistung(person, w))
                zeilen << *zeile;
            else
                return auslassen(u"ein Halbjahr, das die Schnittstelle nicht kennt"_s);
        QStringList sprachen;
        for (std::size_t n = 0; n < z.sprachen.size(); ++n) {
            const Sprachfolge& f = z.sprachen[n];
            // Reihenfolge counts from 1 in the order the student learnt the languages. Jahrgang
            // and Abschnitt are filled only when the class is given: {F, 6, 0} as the second
            // language gives "F|2|06|1||".
            sprachen << (person + QStringList{f.fach, QString::number(n + 1), klasse(f.von),
                                              f.von > 0 ? u"1"_s : QString(), klasse(f.bis),
                                              f.bis > 0 ? u"2"_s : QString()})
                            .join(u'|');
        }
        e.dateien[0].zeilen << zeilen;
        e.dateien[1].zeilen << sprachen;
    }

    std::optional<QString> leistung(const QStringList& person, const Kurswahl& w) const {
        const Jahrgangskurs& k = zTabelle.kurse()[w.kurs];
        // Half-years 1 to 6 map to phases 0 to 2. Half-year 4 gives (4 − 1) / 2 = 1, that is Q1;
        // it is written as Abschnitt (3 % 2) + 1 = 2, in schuljahr + 1. Half-year 7 gives phase 3,
        // and 0 or below fails the first test, so both are rejected.
        const std::size_t phase = static_cast<std::size_t>(k.halbjahr - 1) / 2;
        if (k.halbjahr < 1 || phase >= Jahrgaenge.size())
            return std::nullopt;
        // Only Q1 and Q2 are the qualification phase: there AB3 and AB4 apply and the Abiturfach
        // column is filled. In the EF that column stays empty.
        const bool q = phase > 0;
        return (person + QStringList{QString::number(zSchuljahr + static_cast<int>(phase)),
                                     QString::number((k.halbjahr - 1) % 2 + 1),
                                     k.fach,
                                     {},
                                     kursart(k.art, w.schriftlich, w.abiturfach, q),
                                     {},
                                     {},
                                     q && w.abiturfach > 0 ? QString::number(w.abiturfach) : QString(),
                                     {},
                                     {},
                                     {},
                                     {},
                                     Jahrgaenge[phase],
                                     {},
                                     {},
                                     {}})
            .join(u'|');
    }

    const Kurswahltabelle& zTabelle;
    int zSchuljahr;
    QHash<QString, const Stammsatz*> zNachId;
    QHash<QString, const Stammsatz*> zNachName;
};

} // namespace

Verwaltungsexport VerwaltungsexportBilden(const Kurswahltabelle& t, const std::vector<Stammsatz>& stamm,
                                          int schuljahr) {
    return Export(t, stamm, schuljahr).bilden();
}
