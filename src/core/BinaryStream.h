#pragma once

#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

class QIODevice;

// Raised when a file ends early, holds a value no writer of ours could have written, or holds more
// than a real file can mean (Dateigrenzen.h). Reading stops at once; the caller throws away
// everything it has built so far.
class Lesefehler : public std::runtime_error {
public:
    // `satz` is one German sentence that names the byte offset and what is wrong there.
    Lesefehler(qint64 offset, const QString& satz);
    qint64 offset() const { return zOffset; }
    // The sentence, behind the file it belongs to once one has been named.
    QString meldung() const;
    // Where two files are read, the message must say which one is broken: «Die Wahldatei „a.vkw“».
    void DateiNennen(const QString& datei) { zDatei = datei; }

private:
    qint64 zOffset;
    QString zSatz;
    QString zDatei;
};

// Raised when a value does not fit its field on writing (an over-long text, a number outside Int16)
// or the device refuses the bytes. Nothing is cut silently.
class Schreibfehler : public std::runtime_error {
public:
    explicit Schreibfehler(const QString& meldung);
    const QString& meldung() const { return zMeldung; }

private:
    QString zMeldung;
};

// Big-endian reader over the bytes of a configuration or choice file. Every read checks the bytes
// left and every count its bound, so a count can never make us allocate more than the file could
// hold or a real file means. A text must be valid UTF-8 and free of the control characters its kind
// does not allow (Textart): such a text is refused here, once, rather than made safe in every place
// that shows or writes it (a CSV cell, a terminal, a file name, a TOML source that build would refuse).
class BinaryReader {
public:
    explicit BinaryReader(QByteArray daten, qint64 startOffset = 0);

    bool readBoolean();
    qint8 readInt8();
    qint16 readInt16();
    // Length byte and UTF-8 text of one line.
    QString readPString();
    // The same for a scrambled text (an address, a name), which is checked once unscrambled.
    QString readScrambledPString();
    // Int16 byte length and UTF-8 text, as sets and messages are stored; `was` names it in
    // messages («eine Menge»).
    QString readLongText(QStringView was, Textart art = Textart::Absatz);
    // A rule text: refused as well when its brackets nest deeper than `maxTiefe`.
    QString readRegeltext(QStringView was, int maxTiefe);
    // A list stored with its highest index; returns the number of records (0 for -1).
    int readHighestIndex(const Listenart& art);
    // A list stored as a plain count.
    int readCount(const Listenart& art);

    qint64 offset() const { return zStart + zPos; }
    qint64 remaining() const { return zDaten.size() - zPos; }
    bool atEnd() const { return remaining() == 0; }

private:
    // Checked before every read; the message is only put together when the file ends too soon.
    void need(qint64 n, QStringView was) {
        if (n > remaining())
            zuKurz(was);
    }
    [[noreturn]] void zuKurz(QStringView was) const;
    void checkRecords(qint64 at, int anzahl, const Listenart& art);
    QString readUtf8(qint64 n, QStringView was, std::optional<Textart> art);
    static void textPruefen(qint64 at, const QString& text, Textart art);
    qint64 ende() const { return zStart + zDaten.size(); }

    QByteArray zDaten;
    qint64 zPos = 0;
    qint64 zStart = 0;
};

// Big-endian writer onto any device (a QSaveFile for real files, a QBuffer in tests).
class BinaryWriter {
public:
    explicit BinaryWriter(QIODevice* device);

    void writeBoolean(bool b);
    void writeInt8(int v);
    void writeInt16(int v);
    void writePString(const QString& s);
    void writeLongText(const QString& s);
    void writeHighestIndex(int h) { writeInt16(h); }
    void writeCount(int n) { writeInt16(n); }

private:
    void writeBytes(const QByteArray& bytes);

    QIODevice* zDevice;
};
