#include "tools/jahrgang/Lesegrund.h"

#include "core/BinaryStream.h"
#include "core/Dateiversion.h"

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// A PString may run 255 bytes past its length byte: a read that runs past the end this close to
// it is a file that stops in the middle of its data.
constexpr qint64 Endnaehe = 256;

// What the first bytes show, for files that are not choice files: the kinds a school mails around.
QString dateiart(const QByteArray& bytes) {
    static const std::array<std::pair<const char*, const char*>, 6> kennungen{{
        {"%PDF", "eine PDF-Datei"},
        {"PK\x03\x04", "ein ZIP-Archiv oder ein Office-Dokument"},
        {"\xD0\xCF\x11\xE0", "ein älteres Office-Dokument"},
        {"\x89PNG", "ein Bild (PNG)"},
        {"\xFF\xD8\xFF", "ein Bild (JPEG)"},
        {"{\\rtf", "ein RTF-Dokument"},
    }};
    for (const auto& [anfang, art] : kennungen)
        if (bytes.startsWith(anfang))
            return QString::fromUtf8(art);
    return {};
}

int version(const QByteArray& bytes) {
    return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
}

} // namespace

QString Lesegrund(const QByteArray& bytes, const Lesefehler& fehler) {
    if (bytes.size() < 2)
        return u"Die Datei ist leer; sie enthält keine Wahl."_s;
    if (const QString art = dateiart(bytes); !art.isEmpty())
        return u"Die Datei ist keine Wahldatei, sondern %1."_s.arg(art);
    const int v = version(bytes);
    if (v != DateiVersion && v > 0 && v < 100)
        return u"Die Wahldatei stammt aus einer anderen Version des Programms (Dateiversion %1, gelesen "
               u"wird Version %2); die Schülerin oder der Schüler speichert sie mit dieser Version neu."_s
                   .arg(v)
                   .arg(DateiVersion);
    if (v != DateiVersion)
        return u"Die Datei ist keine Wahldatei."_s;
    QString satz = fehler.meldung();
    if (satz.contains(u"endet bei Byte"_s) && fehler.offset() >= bytes.size() - Endnaehe)
        return u"Die Wahldatei ist unvollständig: sie bricht nach %1 Byte ab (etwa beim Kopieren oder als "
               u"Mail-Anhang abgeschnitten)."_s.arg(bytes.size());
    if (satz.endsWith(u'.'))
        satz.chop(1);
    return u"Die Wahldatei passt nicht zu dieser Konfiguration oder ist beschädigt (%1)."_s.arg(satz);
}
