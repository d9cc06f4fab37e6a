// Feeds arbitrary bytes to the configuration loader and the choice-file reader. Any outcome but a
// typed error or a loaded configuration is a fault.
#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "regulation/APODatei.h"
#include "rules/Konfigurationsfehler.h"
#include "student/WahlDatei.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const Konfiguration k = KonfigurationLesen(bytes);
        // What loads must also write back and load again.
        const Konfiguration wieder = KonfigurationLesen(KonfigurationSchreiben(k));
        (void)WahlDateiLesen(bytes.mid(3), *wieder.APODaten);
    } catch (const Lesefehler&) {
    } catch (const Konfigurationsfehler&) {
    } catch (const Schreibfehler&) {
    }
    return 0;
}
