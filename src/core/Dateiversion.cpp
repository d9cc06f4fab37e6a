/*
 * Reads the leading Int16 version and refuses any value but DateiVersion, naming byte 0, where the
 * field always stands.
 */
#include "core/Dateiversion.h"

#include "core/BinaryStream.h"

using namespace Qt::Literals::StringLiterals;

void VersionLesen(BinaryReader& in) {
    const qint16 version = in.readInt16();
    if (version != DateiVersion)
        throw Lesefehler(0, u"Bei Byte 0 steht die Versionsnummer %1, erwartet wurde %2."_s.arg(version).arg(
                                DateiVersion));
}
