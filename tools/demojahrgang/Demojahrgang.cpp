#include "Demojahrgang.h"

#include "Laufbahnvarianten.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <array>

using namespace Qt::Literals::StringLiterals;
namespace V = Laufbahnvarianten;

namespace {

constexpr int Versuche = 40;

// Names for the students beyond the school's list, surname and first name.
const std::array<std::pair<const char16_t*, const char16_t*>, 48> Namen{{
    {u"Albrecht", u"Jana"},  {u"Arslan", u"Elif"},   {u"Bauer", u"Tim"},      {u"Brandt", u"Sophie"},
    {u"Dietrich", u"Paul"},  {u"Engel", u"Marie"},   {u"Frank", u"Luca"},     {u"Friedrich", u"Nele"},
    {u"Graf", u"Milan"},     {u"Günther", u"Lina"},  {u"Hahn", u"Noah"},      {u"Hartmann", u"Emilia"},
    {u"Herrmann", u"Elias"}, {u"Horn", u"Mila"},     {u"Jung", u"Leon"},      {u"Kaiser", u"Hannah"},
    {u"Keller", u"Felix"},   {u"Klein", u"Lara"},    {u"Koch", u"Jonathan"},  {u"Kowalski", u"Zofia"},
    {u"Krause", u"Moritz"},  {u"Kuhn", u"Ella"},     {u"Lang", u"Ben"},       {u"Lehmann", u"Pia"},
    {u"Lorenz", u"Anton"},   {u"Ludwig", u"Frieda"}, {u"Maier", u"Jakob"},    {u"Meyer", u"Leonie"},
    {u"Möller", u"Oskar"},   {u"Neumann", u"Clara"}, {u"Nguyen", u"Minh"},    {u"Otto", u"Ida"},
    {u"Peters", u"Samuel"},  {u"Pohl", u"Luisa"},    {u"Roth", u"Karl"},      {u"Sander", u"Amelie"},
    {u"Schäfer", u"Jonas"},  {u"Schmitt", u"Emma"},  {u"Schubert", u"David"}, {u"Schwarz", u"Maja"},
    {u"Seidel", u"Erik"},    {u"Simon", u"Johanna"}, {u"Sommer", u"Luis"},    {u"Vogel", u"Charlotte"},
    {u"Voigt", u"Henri"},    {u"Werner", u"Mia"},    {u"Wolf", u"Theo"},      {u"Zimmermann", u"Lotta"},
}};

} // namespace

// The invented names that no student of the school's list carries: every student gets a file
// of their own. A year group beyond the invented names numbers the surnames of the later students.
Demojahrgang::Demojahrgang(const Konfiguration& schule, Schueler& vorlage, int groesse)
    : zSchule(schule), zVorlage(vorlage) {
    const Schuelerliste& liste = *schule.dieSchuelerliste;
    for (const auto& [name, vorname] : Namen) {
        bool vergeben = false;
        for (int i = 0; i <= liste.Max(); ++i)
            vergeben = vergeben || (liste.Zeigen(i)->Basis.Name == QString::fromUtf16(name) &&
                                    liste.Zeigen(i)->Basis.Vorname == QString::fromUtf16(vorname));
        if (!vergeben)
            zErfunden.emplace_back(QString::fromUtf16(name), QString::fromUtf16(vorname));
    }
    const std::size_t namen = zErfunden.size();
    for (std::size_t i = 0; liste.Max() + 1 + static_cast<int>(zErfunden.size()) < groesse; ++i) {
        const auto [name, vorname] = zErfunden[i % namen];
        zErfunden.emplace_back(u"%1 %2"_s.arg(name).arg(i / namen + 2), vorname);
    }
    zAnzahl = std::min<int>(groesse, liste.Max() + 1 + static_cast<int>(zErfunden.size()));
}

Demojahrgang::Meldungen Demojahrgang::Pruefen(Schueler& s) {
    auto& pruefer = zPruefer[s.AktuelleAPO()];
    if (!pruefer)
        pruefer = std::make_unique<Panelpruefer>(*s.AktuelleAPO());
    Meldungen m;
    for (const Panel panel : AllePanels)
        for (const Pruefmeldung& p : pruefer->Pruefen(s, panel))
            ++(p.warnung ? m.warnungen : m.fehler);
    return m;
}

// Through the choice file's own form, bound to the school's catalogue.
std::unique_ptr<Schueler> Demojahrgang::kopie(Schueler& s) const {
    return WahlDateiLesen(WahlDateiSchreiben(s, true), *zSchule.APODaten).derSchueler;
}

// The demo student's career under the i-th student's name and languages: the school's list
// first, then invented students who learnt the languages of a student of the list.
std::unique_ptr<Schueler> Demojahrgang::grundform(int i) {
    auto s = kopie(zVorlage);
    const Schuelerliste& liste = *zSchule.dieSchuelerliste;
    const Schueler& vorbild = *liste.Zeigen(i % (liste.Max() + 1));
    s->Neu = false;
    if (i <= liste.Max()) {
        s->GUID = vorbild.GUID;
        s->Basis.Name = vorbild.Basis.Name;
        s->Basis.Vorname = vorbild.Basis.Vorname;
    } else {
        const auto& [name, vorname] = zErfunden[static_cast<std::size_t>(i - liste.Max() - 1)];
        s->GUID = u"DemoJg%1"_s.arg(i, 11, 10, QChar(u'0'));
        s->Basis.Name = name;
        s->Basis.Vorname = vorname;
    }
    s->Basis.Sprachen = vorbild.Basis.Sprachen->Clone();
    s->Basis.SprachenAlt = vorbild.Basis.Sprachen->Clone();
    return s;
}

// First the student's languages: the demo student's foreign languages give way to those the
// student learnt, or failing that, the student takes the demo student's languages. Then a few
// changes at random, each kept only when the plan still keeps every rule.
std::unique_ptr<Schueler> Demojahrgang::gueltig(int i) {
    Zufall z(static_cast<std::uint32_t>(1000 + i));
    std::unique_ptr<Schueler> s;
    for (int versuch = 0; versuch < Versuche && !s; ++versuch) {
        auto kandidat = grundform(i);
        V::SprachenAnpassen(*kandidat, z);
        if (versuch % 2 == 1)
            V::NeueSprache(*kandidat, z);
        if (Pruefen(*kandidat).fehler == 0)
            s = std::move(kandidat);
    }
    if (!s) {
        s = grundform(i);
        s->Basis.Sprachen = zVorlage.Basis.Sprachen->Clone();
        s->Basis.SprachenAlt = zVorlage.Basis.Sprachen->Clone();
    }
    const std::vector<Aenderung> aenderungen{
        V::FachTauschen,      V::FachTauschen,         V::AbiturfaecherNeu,    V::AbiturfaecherNeu,
        V::ZusatzkursWaehlen, V::EinfuehrungsfachDazu, V::FachFrueherAbwaehlen};
    for (int schritt = 2 + z.zahl(4); schritt > 0; --schritt)
        gueltigAendern(s, z.wahl(aenderungen), z);
    return s;
}

void Demojahrgang::gueltigAendern(std::unique_ptr<Schueler>& s, Aenderung aenderung, Zufall& z) {
    const int warnungen = Pruefen(*s).warnungen;
    for (int versuch = 0; versuch < 6; ++versuch) {
        auto kandidat = kopie(*s);
        if (!aenderung(*kandidat, z))
            continue;
        const Meldungen m = Pruefen(*kandidat);
        if (m.fehler == 0 && m.warnungen <= warnungen) {
            s = std::move(kandidat);
            return;
        }
    }
}

std::unique_ptr<Schueler> Demojahrgang::fehlerhaft(Schueler& s, int i) {
    Zufall z(static_cast<std::uint32_t>(5000 + i));
    const std::vector<Aenderung> fehlerarten{V::KursStreichen, V::FachStreichen, V::KlausurStreichen,
                                             V::AbiturfachStreichen};
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        auto f = kopie(s);
        if (z.wahl(fehlerarten)(*f, z) && Pruefen(*f).fehler > 0)
            return f;
    }
    return kopie(s);
}

std::unique_ptr<Schueler> Demojahrgang::Schuelerin(int i) {
    auto s = gueltig(i);
    return MitFehler(i) ? fehlerhaft(*s, i) : std::move(s);
}

std::unique_ptr<Schueler> Demojahrgang::Nachreichung(Schueler& s) {
    Zufall z(77);
    auto n = kopie(s);
    gueltigAendern(n, V::AbiturfaecherNeu, z);
    V::KursStreichen(*n, z);
    return n;
}
