#pragma once

#include <QJsonObject>

struct Konfiguration;
class Schueler;

// Everything a file holds as JSON, keyed by the data model's field names; sets as their text form.
QJsonObject KonfigurationAlsJson(const Konfiguration& k);
QJsonObject SchuelerAlsJson(const Schueler& s);
