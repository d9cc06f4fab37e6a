#include "core/BinaryStream.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

Lesefehler::Lesefehler(qint64 offset, const QString& erwartet)
    : std::runtime_error(erwartet.toStdString()), zOffset(offset), zErwartet(erwartet) {}

QString Lesefehler::meldung() const {
    return u"Die Datei ist beschädigt oder unvollständig: bei Byte %1 wurde %2 erwartet."_s.arg(zOffset).arg(
        zErwartet);
}

Schreibfehler::Schreibfehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString()), zMeldung(meldung) {}

BinaryReader::BinaryReader(QByteArray daten, qint64 startOffset)
    : zDaten(std::move(daten)), zStart(startOffset) {}

void BinaryReader::need(qint64 n, const char* was) {
    if (n > remaining())
        throw Lesefehler(offset(),
                         u"%1 (%2 Byte), aber die Datei endet"_s.arg(QString::fromUtf8(was)).arg(n));
}

bool BinaryReader::readBoolean() {
    need(1, "ein Wahrheitswert");
    return zDaten.at(zPos++) != 0;
}

qint8 BinaryReader::readInt8() {
    need(1, "eine Zahl");
    return static_cast<qint8>(zDaten.at(zPos++));
}

qint16 BinaryReader::readInt16() {
    need(2, "eine Zahl");
    const auto hi = static_cast<quint8>(zDaten.at(zPos));
    const auto lo = static_cast<quint8>(zDaten.at(zPos + 1));
    zPos += 2;
    return static_cast<qint16>(static_cast<quint16>((hi << 8) | lo));
}

QString BinaryReader::readUtf8(qint64 n, const char* was) {
    need(n, was);
    QString text = QString::fromUtf8(zDaten.constData() + zPos, n);
    zPos += n;
    return text;
}

QString BinaryReader::readPString() {
    need(1, "die Länge eines Textes");
    const auto n = static_cast<quint8>(zDaten.at(zPos++));
    return readUtf8(n, "ein Text");
}

QString BinaryReader::readLongText(const char* was) {
    const qint64 at = offset();
    const qint16 n = readInt16();
    if (n < 0)
        throw Lesefehler(at,
                         u"die Länge von %1, aber sie ist negativ (%2)"_s.arg(QString::fromUtf8(was)).arg(n));
    return readUtf8(n, was);
}

void BinaryReader::checkRecords(int anzahl, int minRecordSize, const char* was) {
    if (static_cast<qint64>(anzahl) * minRecordSize > remaining())
        throw Lesefehler(offset(), u"%1 Einträge für %2, aber die Datei ist dafür zu kurz"_s.arg(anzahl).arg(
                                       QString::fromUtf8(was)));
}

int BinaryReader::readHighestIndex(const char* was, int minRecordSize) {
    const qint64 at = offset();
    const qint16 h = readInt16();
    if (h < -1)
        throw Lesefehler(
            at, u"den höchsten Index der Liste %1, aber er ist %2"_s.arg(QString::fromUtf8(was)).arg(h));
    checkRecords(h + 1, minRecordSize, was);
    return h + 1;
}

int BinaryReader::readCount(const char* was, int minRecordSize) {
    const qint64 at = offset();
    const qint16 n = readInt16();
    if (n < 0)
        throw Lesefehler(
            at, u"die Anzahl der Einträge für %1, aber sie ist %2"_s.arg(QString::fromUtf8(was)).arg(n));
    checkRecords(n, minRecordSize, was);
    return n;
}

BinaryWriter::BinaryWriter(QIODevice* device) : zDevice(device) {}

void BinaryWriter::writeBytes(const QByteArray& bytes) {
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
    const auto u = static_cast<quint16>(static_cast<qint16>(v));
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(u >> 8);
    bytes[1] = static_cast<char>(u & 0xFF);
    writeBytes(bytes);
}

void BinaryWriter::writePString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    if (utf8.size() > 255)
        throw Schreibfehler(u"Der Text »%1« ist länger als 255 Byte."_s.arg(s.left(40)));
    writeBytes(QByteArray(1, static_cast<char>(static_cast<quint8>(utf8.size()))));
    writeBytes(utf8);
}

void BinaryWriter::writeLongText(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    if (utf8.size() > 32767)
        throw Schreibfehler(u"Der Text »%1…« ist länger als 32767 Byte."_s.arg(s.left(40)));
    writeInt16(static_cast<int>(utf8.size()));
    writeBytes(utf8);
}
