#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

class QIODevice;

// Raised when a file ends early or holds a value no writer of ours could have written.
// Reading stops at once; the caller throws away everything it has built so far.
class Lesefehler : public std::runtime_error {
public:
    Lesefehler(qint64 offset, const QString& erwartet);
    qint64 offset() const { return zOffset; }
    const QString& erwartet() const { return zErwartet; }
    // One German line for the user: where in the file and what was expected there.
    QString meldung() const;

private:
    qint64 zOffset;
    QString zErwartet;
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
// left, so a count can never make us allocate more than the file could hold.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray daten, qint64 startOffset = 0);

    bool readBoolean();
    qint8 readInt8();
    qint16 readInt16();
    // Length byte and UTF-8 text.
    QString readPString();
    // Int16 byte length and UTF-8 text, as sets, statements and formulas are stored.
    QString readLongText(const char* was);
    // A list stored with its highest index; returns the number of records (0 for -1).
    int readHighestIndex(const char* was, int minRecordSize = 1);
    // A list stored as a plain count.
    int readCount(const char* was, int minRecordSize = 1);

    qint64 offset() const { return zStart + zPos; }
    qint64 remaining() const { return zDaten.size() - zPos; }
    bool atEnd() const { return remaining() == 0; }

private:
    void need(qint64 n, const char* was);
    void checkRecords(int anzahl, int minRecordSize, const char* was);
    QString readUtf8(qint64 n, const char* was);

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
