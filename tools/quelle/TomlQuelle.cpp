#include "tools/quelle/TomlQuelle.h"

#include "core/Hilfsmittel.h"
#include "tools/quelle/TomlMeldung.h"
#include "tools/quelle/TomlTiefe.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

int grenze(Textfeld feld) {
    return feld == Textfeld::Lang ? Int16Max : 255;
}

QString alsQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Keys come from the source too: a quoted key may be long or hold control characters.
QString Schluessel(std::string_view s) {
    return Hilfsmittel::Auszug(alsQString(s));
}

} // namespace

Fundort OrtVon(const toml::source_region& quelle, const QString& datei) {
    return {datei, static_cast<int>(quelle.begin.line), static_cast<int>(quelle.begin.column)};
}

std::optional<Fundort> OrtImText(const toml::node& wert, const QString& datei, const QString& text,
                                 int position) {
    const toml::source_region& q = wert.source();
    const auto zeichen = [](QStringView t) { return static_cast<int>(t.toUcs4().size()); };
    const bool woertlich =
        q.begin.line == q.end.line && static_cast<int>(q.end.column - q.begin.column) == zeichen(text) + 2;
    if (!woertlich)
        return std::nullopt;
    return Fundort{datei, static_cast<int>(q.begin.line),
                   static_cast<int>(q.begin.column) + 1 + zeichen(QStringView(text).left(position))};
}

std::optional<toml::table> TomlLesen(const QByteArray& inhalt, const QString& datei, Fehlerliste& fehler) {
    if (const std::optional<Fundort> zuTief = ZuTiefeTomlStelle(inhalt, datei)) {
        fehler.melden(*zuTief, u"Die Datei ist kein gültiges TOML: Schlüssel, Tabellenköpfe und Werte dürfen "
                               u"zusammen höchstens %1 Ebenen tief geschachtelt sein."_s.arg(MaxTomlTiefe));
        return std::nullopt;
    }
    try {
        return toml::parse(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
                           datei.toStdString());
    } catch (const toml::parse_error& e) {
        fehler.melden(OrtVon(e.source(), datei), TomlMeldungDeutsch(e.description()));
        return std::nullopt;
    }
}

TomlTabelle::TomlTabelle(const toml::table& tabelle, const QString& datei, Fehlerliste& fehler)
    : zTabelle(&tabelle), zDatei(datei), zFehler(&fehler) {}

Fundort TomlTabelle::ort(std::string_view schluessel) const {
    const toml::node* n = zTabelle->get(schluessel);
    return n ? OrtVon(n->source(), zDatei) : ort();
}

void TomlTabelle::melden(std::string_view schluessel, const QString& meldung) const {
    zFehler->melden(ort(schluessel), meldung);
}

const toml::node* TomlTabelle::nehmen(std::string_view schluessel) {
    zGenommen.emplace(schluessel);
    return zTabelle->get(schluessel);
}

const toml::node* TomlTabelle::knoten(std::string_view schluessel) {
    return nehmen(schluessel);
}

std::optional<int> TomlTabelle::zahlFallsDa(std::string_view schluessel, int min, int max) {
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return std::nullopt;
    if (!n->is_integer()) {
        melden(schluessel, u"„%1“ muss eine ganze Zahl sein."_s.arg(Schluessel(schluessel)));
        return std::nullopt;
    }
    const std::int64_t wert = n->as_integer()->get();
    if (wert < min || wert > max) {
        melden(schluessel,
               u"„%1“ = %2 liegt außerhalb des erlaubten Bereichs %3 bis %4."_s.arg(Schluessel(schluessel))
                   .arg(wert)
                   .arg(min)
                   .arg(max));
        return std::nullopt;
    }
    return static_cast<int>(wert);
}

int TomlTabelle::zahl(std::string_view schluessel, int vorgabe, int min, int max) {
    return zahlFallsDa(schluessel, min, max).value_or(vorgabe);
}

std::optional<int> TomlTabelle::pflichtZahl(std::string_view schluessel, int min, int max) {
    if (!hat(schluessel))
        zFehler->melden(ort(), u"Der Pflichtschlüssel „%1“ fehlt."_s.arg(Schluessel(schluessel)));
    return zahlFallsDa(schluessel, min, max);
}

bool TomlTabelle::textPasst(const QString& text, Textfeld feld, const Fundort& ort,
                            std::string_view schluessel) const {
    // The program refuses a file with such a text (core/Hilfsmittel.h): a name ends up in file names
    // and mail subjects, the address in the mail's envelope, any text on a terminal.
    if (Hilfsmittel::ErstesSteuerzeichen(text, feld == Textfeld::Lang ? Textart::Absatz : Textart::Zeile) >=
        0) {
        zFehler->melden(
            ort, feld == Textfeld::Lang
                     ? u"„%1“ enthält ein Steuerzeichen außer Zeilenumbruch und Tabulator (etwa ein "
                       u"Escape- oder NUL-Zeichen); das ist nicht erlaubt."_s.arg(Schluessel(schluessel))
                     : u"„%1“ enthält ein Steuerzeichen (etwa einen Zeilenumbruch, ein Escape- oder "
                       u"NUL-Zeichen); das ist nicht erlaubt."_s.arg(Schluessel(schluessel)));
        return false;
    }
    const QString gespeichert = feld == Textfeld::Verschluesselt ? Hilfsmittel::Chiffre(text) : text;
    const qsizetype bytes = gespeichert.toUtf8().size();
    if (bytes <= grenze(feld))
        return true;
    zFehler->melden(ort, feld == Textfeld::Verschluesselt
                             ? u"„%1“ ist verschlüsselt %2 Byte lang; erlaubt sind höchstens %3 Byte."_s
                                   .arg(Schluessel(schluessel))
                                   .arg(bytes)
                                   .arg(grenze(feld))
                             : u"„%1“ ist %2 Byte lang (UTF-8); erlaubt sind höchstens %3 Byte."_s
                                   .arg(Schluessel(schluessel))
                                   .arg(bytes)
                                   .arg(grenze(feld)));
    return false;
}

std::optional<QString> TomlTabelle::text(std::string_view schluessel, Textfeld feld) {
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return std::nullopt;
    if (!n->is_string()) {
        melden(schluessel, u"„%1“ muss ein Text sein."_s.arg(Schluessel(schluessel)));
        return std::nullopt;
    }
    const QString wert = alsQString(n->as_string()->get());
    if (!textPasst(wert, feld, OrtVon(n->source(), zDatei), schluessel))
        return std::nullopt;
    return wert;
}

QString TomlTabelle::text(std::string_view schluessel, const QString& vorgabe, Textfeld feld) {
    return text(schluessel, feld).value_or(vorgabe);
}

std::optional<QString> TomlTabelle::pflichtText(std::string_view schluessel, Textfeld feld) {
    if (!hat(schluessel))
        zFehler->melden(ort(), u"Der Pflichtschlüssel „%1“ fehlt."_s.arg(Schluessel(schluessel)));
    return text(schluessel, feld);
}

bool TomlTabelle::wahr(std::string_view schluessel, bool vorgabe) {
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return vorgabe;
    if (!n->is_boolean()) {
        melden(schluessel, u"„%1“ muss true oder false sein."_s.arg(Schluessel(schluessel)));
        return vorgabe;
    }
    return n->as_boolean()->get();
}

std::optional<Menge> TomlTabelle::mengeFallsDa(std::string_view schluessel, const Elementpruefung& pruefe) {
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return std::nullopt;
    if (!n->is_array()) {
        melden(schluessel,
               u"„%1“ muss ein Array sein, z. B. [\"D\", \"M\"] oder [1, 2]."_s.arg(Schluessel(schluessel)));
        return Menge();
    }
    QStringList elemente;
    for (const toml::node& e : *n->as_array()) {
        const Fundort eort = OrtVon(e.source(), zDatei);
        QString element;
        if (e.is_integer()) {
            element = QString::number(e.as_integer()->get());
        } else if (e.is_string()) {
            element = alsQString(e.as_string()->get());
        } else {
            zFehler->melden(eort, u"Die Elemente von „%1“ müssen Texte oder ganze Zahlen sein."_s.arg(
                                      Schluessel(schluessel)));
            continue;
        }
        if (Hilfsmittel::ErstesSteuerzeichen(element) >= 0) {
            zFehler->melden(
                eort, u"Ein Element von „%1“ enthält ein Steuerzeichen (etwa einen Zeilenumbruch, ein "
                      u"Escape- oder NUL-Zeichen); das ist nicht erlaubt."_s.arg(Schluessel(schluessel)));
            continue;
        }
        if (element.contains(u',')) {
            zFehler->melden(
                eort, u"Das Element „%1“ von „%2“ enthält ein Komma; Mengenelemente dürfen das nicht."_s.arg(
                          Hilfsmittel::Auszug(element), Schluessel(schluessel)));
            continue;
        }
        if (pruefe)
            pruefe(element, eort);
        elemente << element;
    }
    // The elements are stored exactly as written (also twice, also in other letter case): the
    // text form is built directly, not through Einfuegen.
    Menge m(elemente.isEmpty() ? u","_s : u","_s + elemente.join(u',') + u","_s);
    if (m.Ausgeben().toUtf8().size() > Int16Max)
        melden(schluessel, u"Die Menge „%1“ ist länger als 32767 Byte."_s.arg(Schluessel(schluessel)));
    return m;
}

Menge TomlTabelle::menge(std::string_view schluessel, const Elementpruefung& pruefe) {
    return mengeFallsDa(schluessel, pruefe).value_or(Menge());
}

std::vector<std::pair<QString, const toml::node*>> TomlTabelle::texte(std::string_view schluessel,
                                                                      Textfeld feld, const Listenart& art) {
    std::vector<std::pair<QString, const toml::node*>> ergebnis;
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return ergebnis;
    if (!n->is_array()) {
        melden(schluessel, u"„%1“ muss ein Array von Texten sein."_s.arg(Schluessel(schluessel)));
        return ergebnis;
    }
    for (const toml::node& e : *n->as_array()) {
        const Fundort eort = OrtVon(e.source(), zDatei);
        if (ergebnis.size() == static_cast<std::size_t>(art.hoechstens)) {
            zFehler->melden(eort, EintragZuViel(art));
            break;
        }
        if (!e.is_string()) {
            zFehler->melden(eort, u"Die Elemente von „%1“ müssen Texte sein."_s.arg(Schluessel(schluessel)));
            continue;
        }
        const QString wert = alsQString(e.as_string()->get());
        if (textPasst(wert, feld, eort, schluessel))
            ergebnis.emplace_back(wert, &e);
    }
    return ergebnis;
}

std::vector<TomlTabelle> TomlTabelle::tabellen(std::string_view schluessel, const Listenart& art) {
    std::vector<TomlTabelle> ergebnis;
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return ergebnis;
    const toml::array* a = n->as_array();
    if (!a) {
        melden(schluessel, u"„%1“ muss eine Folge von Tabellen sein ([[%1]])."_s.arg(Schluessel(schluessel)));
        return ergebnis;
    }
    for (const toml::node& e : *a) {
        if (ergebnis.size() == static_cast<std::size_t>(art.hoechstens)) {
            zFehler->melden(OrtVon(e.source(), zDatei), EintragZuViel(art));
            break;
        }
        if (const toml::table* t = e.as_table())
            ergebnis.emplace_back(*t, zDatei, *zFehler);
        else
            zFehler->melden(OrtVon(e.source(), zDatei),
                            u"Die Elemente von „%1“ müssen Tabellen sein."_s.arg(Schluessel(schluessel)));
    }
    return ergebnis;
}

std::optional<TomlTabelle> TomlTabelle::tabelle(std::string_view schluessel) {
    const toml::node* n = nehmen(schluessel);
    if (!n)
        return std::nullopt;
    if (const toml::table* t = n->as_table())
        return TomlTabelle(*t, zDatei, *zFehler);
    melden(schluessel, u"„%1“ muss eine Tabelle sein ([%1])."_s.arg(Schluessel(schluessel)));
    return std::nullopt;
}

void TomlTabelle::abschliessen() const {
    for (const auto& [schluessel, wert] : *zTabelle) {
        if (!zGenommen.contains(schluessel.str()))
            zFehler->melden(OrtVon(schluessel.source(), zDatei),
                            u"Unbekannter Schlüssel „%1“."_s.arg(Schluessel(schluessel.str())));
    }
}
