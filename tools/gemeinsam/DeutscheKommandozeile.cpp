#include "tools/gemeinsam/DeutscheKommandozeile.h"

#include <charconv>
#include <regex>
#include <utility>
#include <vector>

namespace DeutscheKommandozeile {

namespace {

const std::string Optionen = "Optionen";

// The library's texts, as its error classes compose them, and their German form; $1, $2 … are
// the parts in brackets.
const std::vector<std::pair<std::regex, std::string>>& Uebersetzungen() {
    static const std::vector<std::pair<std::regex, std::string>> t{
        {std::regex("^A subcommand is required$"),
         "Es fehlt ein Befehl: dump, build, decompile, collect, check oder mark."},
        {std::regex("^Requires at least (\\d+) subcommands$"), "Es fehlen Befehle (mindestens $1)."},
        {std::regex("^(\\S+) is required$"), "Die Angabe $1 fehlt."},
        {std::regex("^The following arguments? (?:was|were) not expected: (.*)$"), "Unerwartet: $1"},
        {std::regex("^(\\S+): (\\d+) required \\S+ missing$"), "Nach $1 fehlt der Wert."},
        // One value is «einen Wert», not «1 Werte».
        {std::regex("^Expected exactly 1 arguments? to (\\S+), got (\\d+)$"),
         "$1 erwartet genau einen Wert, nicht $2."},
        {std::regex("^Expected at least 1 arguments? to (\\S+), got (\\d+)$"),
         "$1 erwartet mindestens einen Wert, nicht $2."},
        {std::regex("^(\\S+): At Most 1 required but received (\\d+)$"),
         "$1 nimmt nur einen Wert, nicht $2."},
        {std::regex("^(\\S+): At least 1 required but received (\\d+)$"),
         "$1 braucht mindestens einen Wert, nicht $2."},
        {std::regex("^Expected exactly (\\d+) arguments to (\\S+), got (\\d+)$"),
         "$2 erwartet genau $1 Werte, nicht $3."},
        {std::regex("^Expected at least (\\d+) arguments to (\\S+), got (\\d+)$"),
         "$2 erwartet mindestens $1 Werte, nicht $3."},
        {std::regex("^(\\S+): At Most (\\d+) required but received (\\d+)$"),
         "$1 nimmt höchstens $2 Werte, nicht $3."},
        {std::regex("^(\\S+): At least (\\d+) required but received (\\d+)$"),
         "$1 braucht mindestens $2 Werte, nicht $3."},
        {std::regex("^(\\S+): too many inputs for a flag$"), "$1 nimmt keinen Wert."},
        {std::regex("^(\\S+): Should be true/false or a number$"), "$1 nimmt keinen Wert."},
        {std::regex("^Could not convert: (\\S+) = (.*)$"), "Der Wert „$2“ passt nicht zu $1."},
        {std::regex("^The value (.*) is not an allowed value for (\\S+)$"),
         "Der Wert „$1“ passt nicht zu $2."},
        {std::regex("^(\\S+) requires (\\S+)$"), "$1 geht nur zusammen mit $2."},
        {std::regex("^(\\S+) excludes (\\S+)$"), "$1 und $2 gehen nicht zusammen."},
        {std::regex("^(\\S+) was given a disallowed flag override$"), "$1 nimmt keinen Wert."},
        {std::regex("^(\\S+): Value (.*) not in range (\\S+) to (\\S+)$"),
         "$1: „$2“ liegt nicht zwischen $3 und $4."},
        {std::regex("^(\\S+): Value (.*) could not be converted.*$"), "$1: „$2“ ist keine Zahl."},
    };
    return t;
}

std::string Deutsch(const CLI::Error& fehler) {
    std::string text = fehler.what();
    for (const auto& [muster, deutsch] : Uebersetzungen())
        if (std::regex_match(text, muster))
            return std::regex_replace(text, muster, deutsch);
    // The tool's own validators already speak German: «--student: „-3“ ist …».
    if (dynamic_cast<const CLI::ValidationError*>(&fehler))
        return text;
    return "Dieser Aufruf ist nicht gültig.";
}

CLI::Validator Ganzzahl(long long mindestens) {
    return CLI::Validator(
        [mindestens](std::string& wert) -> std::string {
            long long zahl = 0;
            const char* ende = wert.data() + wert.size();
            const auto [stelle, fehler] = std::from_chars(wert.data(), ende, zahl);
            if (fehler != std::errc() || stelle != ende || zahl < mindestens)
                return "„" + wert + "“ ist keine ganze Zahl ab " + std::to_string(mindestens) + ".";
            return {};
        },
        "");
}

} // namespace

void Einrichten(CLI::App& app) {
    app.option_defaults()->group(Optionen);
    app.set_help_flag("-h,--help", "Diese Hilfe anzeigen und beenden");
    app.failure_message(Fehlertext);
    const auto formatter = app.get_formatter();
    formatter->label("Usage", "Aufruf");
    formatter->label("OPTIONS", "OPTIONEN");
    formatter->label("SUBCOMMAND", "BEFEHL");
    formatter->label("SUBCOMMANDS", "BEFEHLE");
    formatter->label("REQUIRED", "PFLICHT");
    formatter->label("Positionals", "Argumente");
    formatter->label("TEXT", "TEXT");
    formatter->label("INT", "ZAHL");
    formatter->label("UINT", "ZAHL");
}

void BefehleEinrichten(CLI::App& app) {
    for (CLI::App* befehl : app.get_subcommands({})) {
        befehl->group("Befehle");
        if (CLI::Option* hilfe = befehl->get_help_ptr())
            hilfe->group(Optionen);
    }
}

std::string Fehlertext(const CLI::App* app, const CLI::Error& fehler) {
    return app->get_name() + ": " + Deutsch(fehler) + "\nHilfe: " + app->get_name() + " --help\n";
}

const CLI::Validator& AbNull() {
    static const CLI::Validator v = Ganzzahl(0);
    return v;
}

const CLI::Validator& AbEins() {
    static const CLI::Validator v = Ganzzahl(1);
    return v;
}

} // namespace DeutscheKommandozeile
