#include "tools/jahrgang/Kursbildung.h"

#include "config/Schulvorgaben.h"

#include <CLI/CLI.hpp>

Kursgrenzen Kursgrenzen::MitSchulvorgaben(const Schulvorgaben& schule) const {
    Kursgrenzen g = *this;
    if (!hoechstensAngegeben && schule.kursgroesse > 0)
        g.hoechstens = schule.kursgroesse;
    if (!mindestensAngegeben && schule.mindestgroesse > 0)
        g.mindestens = schule.mindestgroesse;
    if (!mindestensLKAngegeben && (schule.mindestgroesseLK > 0 || schule.mindestgroesse > 0))
        g.mindestensLK = schule.mindestgroesseLK > 0 ? schule.mindestgroesseLK : schule.mindestgroesse;
    return g;
}

Kursbildung KurseBilden(int schueler, Kursart art, const Kursgrenzen& g) {
    const int mindestens = std::max(1, g.mindestensFuer(art));
    const int hoechstens = std::max(1, g.hoechstens);
    if (schueler <= 0)
        return {0, Kursbildung::Lage::Passt};
    if (schueler < mindestens)
        return {0, Kursbildung::Lage::UnterMindestgroesse};
    const int wenigste = (schueler + hoechstens - 1) / hoechstens;
    const int meiste = schueler / mindestens;
    if (wenigste <= meiste)
        return {wenigste, Kursbildung::Lage::Passt};
    return {meiste, Kursbildung::Lage::UeberKursgroesse};
}

namespace {

const auto Groesse = CLI::Range(1, 999).description("von 1 bis 999");

} // namespace

void KursgroesseAnfuegen(CLI::App& befehl, Kursgrenzen& g) {
    befehl
        .add_option(
            "--kursgroesse", g.hoechstens,
            "so viele Schüler nimmt ein Kurs höchstens auf (sonst, was die Konfiguration der Schule sagt)")
        ->check(Groesse)
        ->capture_default_str()
        ->type_name("ZAHL");
    befehl.parse_complete_callback(
        [&befehl, &g] { g.hoechstensAngegeben = befehl.count("--kursgroesse") > 0; });
}

void KursgrenzenAnfuegen(CLI::App& befehl, Kursgrenzen& g) {
    KursgroesseAnfuegen(befehl, g);
    const auto& zahl = Groesse;
    befehl
        .add_option("--mindestgroesse", g.mindestens,
                    "so viele Schüler braucht ein Kurs mindestens, damit er zustande kommt (alle Kursarten; "
                    "ohne --mindestgroesse-lk auch Leistungskurse)")
        ->check(zahl)
        ->capture_default_str()
        ->type_name("ZAHL");
    befehl
        .add_option("--mindestgroesse-lk", g.mindestensLK,
                    "so viele Schüler braucht ein Leistungskurs mindestens")
        ->check(zahl)
        ->capture_default_str()
        ->type_name("ZAHL");
    // Replaces the callback of --kursgroesse alone: a command has one.
    befehl.parse_complete_callback([&befehl, &g] {
        g.hoechstensAngegeben = befehl.count("--kursgroesse") > 0;
        g.mindestensAngegeben = befehl.count("--mindestgroesse") > 0;
        g.mindestensLKAngegeben = g.mindestensAngegeben || befehl.count("--mindestgroesse-lk") > 0;
        if (g.mindestensAngegeben && befehl.count("--mindestgroesse-lk") == 0)
            g.mindestensLK = g.mindestens;
    });
}
