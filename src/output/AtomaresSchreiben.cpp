#include "output/AtomaresSchreiben.h"

#include <QSaveFile>

bool AtomarSchreiben(const QString& pfad, const QByteArray& bytes) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // The bytes sit in the device's buffer until the flush; commit() alone lets a short write of
    // that flush (a full disk, a size limit) pass and would put a truncated file in place.
    if (datei.write(bytes) != bytes.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}
