/*
 * Implements the big-endian reader and writer and their two exceptions. Each BinaryReader read
 * first checks the bytes left, then advances zPos; offset() adds zStart, so messages name the byte
 * within the whole file even when the reader covers only part of it. Texts go through readUtf8,
 * which decodes them, refuses invalid UTF-8 and, where a Textart is given, control characters.
 * Counts go through checkRecords, which weighs them against their Listenart bounds and the bytes
 * left before the caller allocates. BinaryWriter checks each value against its field before
 * writing and throws Schreibfehler instead of cutting it.
 */
#include "core/BinaryStream.h"

#include "core/Hilfsmittel.h"

#include <QIODevice>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

// The sentence also goes to std::runtime_error, so what() carries it too.
Lesefehler::Lesefehler(qint64 offset, const QString& satz)
    : std::runtime_error(satz.toStdString()), zOffset(offset), zSatz(satz) {}

QString Lesefehler::meldung() const {
    return zDatei.isEmpty() ? zSatz : u"%1 kann nicht gelesen werden: %2"_s.arg(zDatei, zSatz);
}

Schreibfehler::Schreibfehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString()), zMeldung(meldung) {}

BinaryReader::BinaryReader(QByteArray daten, qint64 startOffset)
    : zDaten(std::move(daten)), zStart(startOffset) {}

// The exception holds the offset where the read began, while the sentence names ende(), the byte
// where the data stops.
void BinaryReader::zuKurz(QStringView was) const {
    throw Lesefehler(offset(), u"Die Datei endet bei Byte %1, erwartet wurde noch %2."_s.arg(
                                   Hilfsmittel::Zahl(ende()), was));
}

bool BinaryReader::readBoolean() {
    need(1, u"ein Wahrheitswert"_s);
    return zDaten.at(zPos++) != 0;
}

qint8 BinaryReader::readInt8() {
    need(1, u"eine Zahl"_s);
    return static_cast<qint8>(zDaten.at(zPos++));
}

// High byte first; each byte is made unsigned before the shift so a negative char is not
// sign-extended. Example: FF FE gives 0xFFFE, read as -2.
qint16 BinaryReader::readInt16() {
    need(2, u"eine Zahl"_s);
    const auto hi = static_cast<quint8>(zDaten.at(zPos));
    const auto lo = static_cast<quint8>(zDaten.at(zPos + 1));
    zPos += 2;
    return static_cast<qint16>(static_cast<quint16>((hi << 8) | lo));
}

void BinaryReader::textPruefen(qint64 at, const QString& text, Textart art) {
    if (Hilfsmittel::ErstesSteuerzeichen(text, art) >= 0)
        throw Lesefehler(at, u"Bei Byte %1 steht ein Text mit einem Steuerzeichen (etwa einem Zeilenumbruch, "
                             u"einem Escape- oder NUL-Zeichen)."_s.arg(Hilfsmittel::Zahl(at)));
}

// `art` none: the text is checked by the caller once it means something (a scrambled name).
QString BinaryReader::readUtf8(qint64 n, QStringView was, std::optional<Textart> art) {
    // Checked here rather than through need() so that the message can name the byte count that was
    // expected.
    if (n > remaining())
        zuKurz(u"%1 von %2 Byte"_s.arg(was, Hilfsmittel::Zahl(n)));
    const qint64 at = offset();
    // Stateless makes each call independent; ConvertInitialBom keeps a leading byte order mark in
    // the text instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(zDaten.constData() + zPos, n));
    if (utf8.hasError())
        throw Lesefehler(
            at, u"Bei Byte %1 steht ein Text, der kein gültiges UTF-8 ist."_s.arg(Hilfsmittel::Zahl(at)));
    if (art)
        textPruefen(at, text, *art);
    // zPos moves only after every check, so `at` still marks the text's first byte in any message.
    zPos += n;
    return text;
}

QString BinaryReader::readPString() {
    need(1, u"die Länge eines Textes"_s);
    // The length byte is read unsigned, so 0xC8 means 200 bytes, not -56.
    const auto n = static_cast<quint8>(zDaten.at(zPos++));
    return readUtf8(n, u"ein Text", Textart::Zeile);
}

QString BinaryReader::readScrambledPString() {
    need(1, u"die Länge eines Textes"_s);
    // Taken before the length byte, so a control character found after unscrambling is reported at
    // the start of the whole field.
    const qint64 at = offset();
    const auto n = static_cast<quint8>(zDaten.at(zPos++));
    // No Textart here: the scrambled bytes mean nothing yet, so they are checked only after
    // DeChiffre.
    QString text = Hilfsmittel::DeChiffre(readUtf8(n, u"ein Text", std::nullopt));
    textPruefen(at, text, Textart::Zeile);
    return text;
}

QString BinaryReader::readLongText(QStringView was, Textart art) {
    const qint64 at = offset();
    const qint16 n = readInt16();
    // A stored length above 32767 reads back negative (0x8000 gives -32768) and is refused rather
    // than used.
    if (n < 0)
        throw Lesefehler(at, u"Bei Byte %1 steht eine negative Textlänge (%2) für %3."_s.arg(
                                 Hilfsmittel::Zahl(at), Hilfsmittel::Zahl(n), was));
    return readUtf8(n, was, art);
}

QString BinaryReader::readRegeltext(QStringView was, int maxTiefe) {
    const qint64 at = offset();
    // Read as an Absatz text first; the depth check runs on the decoded text, and its message
    // points at the length field.
    QString text = readLongText(was);
    if (Hilfsmittel::ZuTiefeKlammer(text, maxTiefe) >= 0)
        throw Lesefehler(at, u"Bei Byte %1 beginnt %2, deren Klammern mehr als %3 Ebenen tief geschachtelt "
                             u"sind."_s.arg(Hilfsmittel::Zahl(at), was, Hilfsmittel::Zahl(maxTiefe)));
    return text;
}

void BinaryReader::checkRecords(qint64 at, int anzahl, const Listenart& art) {
    // The bound comes first, so an absurd count is reported as too many rather than as a file that
    // ends too soon.
    if (anzahl > art.hoechstens)
        throw Lesefehler(at, u"Bei Byte %1 stehen %2 %3, erlaubt sind höchstens %4."_s.arg(
                                 Hilfsmittel::Zahl(at), Hilfsmittel::Zahl(anzahl), QStringView(art.mehrzahl),
                                 Hilfsmittel::Zahl(art.hoechstens)));
    // Computed in 64 bits. Example: 16 Kurse at 11 bytes each need 176 bytes left.
    if (static_cast<qint64>(anzahl) * art.minBytes > remaining())
        throw Lesefehler(at, u"Die Datei endet bei Byte %1, erwartet wurden noch %2 %3."_s.arg(
                                 Hilfsmittel::Zahl(ende()), Hilfsmittel::Zahl(anzahl),
                                 QStringView(anzahl == 1 ? art.einzahl : art.mehrzahl)));
}

int BinaryReader::readHighestIndex(const Listenart& art) {
    const qint64 at = offset();
    const qint16 h = readInt16();
    // -1 stands for an empty list, so -1 gives 0 records and 6 gives 7; anything below -1 is
    // refused.
    if (h < -1)
        throw Lesefehler(at, u"Bei Byte %1 ist der höchste Index der %2 kleiner als -1 (%3)."_s.arg(
                                 Hilfsmittel::Zahl(at), QStringView(art.mehrzahl), Hilfsmittel::Zahl(h)));
    checkRecords(at, h + 1, art);
    return h + 1;
}

int BinaryReader::readCount(const Listenart& art) {
    const qint64 at = offset();
    const qint16 n = readInt16();
    if (n < 0)
        throw Lesefehler(at, u"Bei Byte %1 ist die Anzahl der %2 negativ (%3)."_s.arg(
                                 Hilfsmittel::Zahl(at), QStringView(art.mehrzahl), Hilfsmittel::Zahl(n)));
    checkRecords(at, n, art);
    return n;
}

BinaryWriter::BinaryWriter(QIODevice* device) : zDevice(device) {}

void BinaryWriter::writeBytes(const QByteArray& bytes) {
    // A short write counts as a failure too; the device's own error text goes into the message.
    if (zDevice->write(bytes) != bytes.size())
        throw Schreibfehler(u"Die Daten konnten nicht geschrieben werden: %1"_s.arg(zDevice->errorString()));
}

void BinaryWriter::writeBoolean(bool b) {
    writeBytes(QByteArray(1, b ? '\1' : '\0'));
}

void BinaryWriter::writeInt8(int v) {
    if (v < -128 || v > 127)
        throw Schreibfehler(u"Die Zahl %1 passt nicht in ein Byte."_s.arg(v));
    writeBytes(QByteArray(1, static_cast<char>(v)));
}

void BinaryWriter::writeInt16(int v) {
    if (v < -32768 || v > 32767)
        throw Schreibfehler(u"Die Zahl %1 liegt außerhalb von -32768 bis 32767."_s.arg(v));
    // Two's complement through qint16, so -2 becomes 0xFFFE and is written FF FE, the bytes
    // readInt16 turns back into -2.
    const auto u = static_cast<quint16>(static_cast<qint16>(v));
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(u >> 8);
    bytes[1] = static_cast<char>(u & 0xFF);
    writeBytes(bytes);
}

void BinaryWriter::writePString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 200 'ä' take 400 bytes and are refused. The
    // message quotes only the first 40 characters.
    if (utf8.size() > 255)
        throw Schreibfehler(u"Der Text »%1« ist länger als 255 Byte."_s.arg(s.left(40)));
    writeBytes(QByteArray(1, static_cast<char>(static_cast<quint8>(utf8.size()))));
    writeBytes(utf8);
}

void BinaryWriter::writeLongText(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // 32767 is the largest positive Int16, so readLongText never meets a negative length from this
    // writer.
    if (utf8.size() > 32767)
        throw Schreibfehler(u"Der Text »%1…« ist länger als 32767 Byte."_s.arg(s.left(40)));
    writeInt16(static_cast<int>(utf8.size()));
    writeBytes(utf8);
}
