/*
 * Reads and writes a marking list. The fields come first, then the element count stored as its
 * highest index (size minus one), then that many element texts read as rule text under a nesting
 * limit.
 */
#include "regulation/MarkListe.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"

MarkListe::MarkListe(int id, int markierung, const QString& bezeichnung)
    : ID(id), mark(markierung), Bezeichnung(bezeichnung) {}

MarkListe::MarkListe(BinaryReader& in) {
    ID = in.readInt16();
    mark = in.readInt16();
    Bezeichnung = in.readPString();
    const int n = in.readHighestIndex(Grenzen::Markierungselemente);
    zElemente.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The offset is taken before the text is read, so it marks where that element's text
        // begins in the file.
        const qint64 stelle = in.offset();
        zElemente.push_back({in.readRegeltext(u"ein Markierungselement", MaxSchachtelung), stelle});
    }
}

void MarkListe::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writeInt16(mark);
    out.writePString(Bezeichnung);
    out.writeHighestIndex(MarkElementMax());
    for (const Element& e : zElemente)
        out.writeLongText(e.text);
}
