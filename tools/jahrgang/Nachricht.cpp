#include "tools/jahrgang/Nachricht.h"

#include "tools/jahrgang/Html.h"

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// File systems allow 255 bytes for a name; names of up to 60 characters keep the UTF-8 bytes of
// even exotic letters below that.
constexpr qsizetype Dateinamenzeichen = 60;

Nachricht nachricht(const Uebersichtszeile& z, const std::vector<QString>* vorschlaege) {
    Nachricht n{z.name, z.vorname, z.guid, z.anzeige, {}};
    for (std::size_t i = 0; i < z.meldungen.size(); ++i) {
        const Zeilenmeldung& m = z.meldungen[i];
        if (m.warnung)
            continue;
        auto it = std::find_if(n.fehler.begin(), n.fehler.end(),
                               [&](const Nachricht::Fehler& f) { return f.text == m.text; });
        if (it == n.fehler.end())
            it = n.fehler.insert(n.fehler.end(), Nachricht::Fehler{{}, m.text, {}});
        it->seiten << PanelNamen.at(m.panel);
        if (vorschlaege && i < vorschlaege->size() && it->vorschlag.isEmpty())
            it->vorschlag = (*vorschlaege)[i];
    }
    return n;
}

// Path separators, control characters and the characters Windows refuses become blanks; a name
// may not start with a dot.
QString dateitauglich(QString text) {
    static const QString verboten = u"/\\:*?\"<>|"_s;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            verboten.contains(c))
            c = u' ';
    text = text.simplified();
    while (text.startsWith(u'.'))
        text.remove(0, 1);
    return text;
}

} // namespace

std::vector<Nachricht> NachrichtenBilden(const std::vector<Uebersichtszeile>& zeilen,
                                         const Fehlervorschlaege& v) {
    std::vector<Nachricht> nachrichten;
    for (const Uebersichtszeile& z : zeilen) {
        if (!Gezaehlt(z) || std::accumulate(z.fehler.begin(), z.fehler.end(), 0) == 0)
            continue;
        const auto it = v.find(&z);
        nachrichten.push_back(nachricht(z, it == v.end() ? nullptr : &it->second));
    }
    return nachrichten;
}

QString Nachrichtenbetreff() {
    return u"Deine Kurswahl: bitte noch einmal ansehen"_s;
}

QString Nachrichtenanrede(const Nachricht& n) {
    const QString wer = n.vorname.trimmed().isEmpty() ? n.name.trimmed() : n.vorname.trimmed();
    return wer.isEmpty() ? u"Hallo,"_s : u"Hallo %1,"_s.arg(wer);
}

QString Nachrichtenfehler(const Nachricht& n) {
    QString text;
    for (std::size_t i = 0; i < n.fehler.size(); ++i) {
        const Nachricht::Fehler& f = n.fehler[i];
        text += u"%1. %2 (Seite %3)\n"_s.arg(i + 1).arg(f.text, f.seiten.join(u", "_s));
        if (!f.vorschlag.isEmpty())
            text += u"   Vorschlag: %1\n"_s.arg(f.vorschlag);
    }
    return text;
}

QString Nachrichtentext(const Nachricht& n) {
    return Nachrichtenanrede(n) + u"\n\n"_s +
           (n.fehler.size() == 1 ? u"in deiner Kurswahl steht noch ein Fehler:\n\n"_s
                                 : u"in deiner Kurswahl stehen noch %1 Fehler:\n\n"_s.arg(n.fehler.size())) +
           Nachrichtenfehler(n) +
           u"\nBitte öffne deine Wahl im Programm, ändere sie und gib sie noch einmal ab. Wo ein Vorschlag "
           u"steht, kannst du ihn im Programm mit einem Klick übernehmen. Wenn du Fragen hast, melde dich "
           u"bei "
           u"deiner Beratungslehrerin oder deinem Beratungslehrer.\n"_s;
}

Tabelle Nachrichtentabelle(const std::vector<Nachricht>& nachrichten) {
    Tabelle t{
        {u"Name"_s, u"Vorname"_s, u"GUID"_s, u"Datei"_s, u"Betreff"_s, u"Anrede"_s, u"Fehler"_s, u"Text"_s}};
    for (const Nachricht& n : nachrichten)
        t.push_back({n.name, n.vorname, n.guid, n.datei, Nachrichtenbetreff(), Nachrichtenanrede(n),
                     Nachrichtenfehler(n), Nachrichtentext(n)});
    return t;
}

QString Nachrichtendateiname(const Nachricht& n, const QSet<QString>& vergeben) {
    QString wer = dateitauglich(n.vorname.isEmpty() ? n.name : n.name + u", "_s + n.vorname);
    if (wer.isEmpty())
        wer = u"ohne Namen"_s;
    wer = u"Nachricht "_s + Gekuerzt(wer, Dateinamenzeichen);
    QString name = wer + u".txt"_s;
    for (int i = 2; vergeben.contains(name.toLower()); ++i)
        name = u"%1 (%2).txt"_s.arg(wer).arg(i);
    return name;
}
