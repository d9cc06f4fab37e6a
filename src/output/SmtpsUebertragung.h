#pragma once

#include "output/Mailkonto.h"
#include "output/Mailnachricht.h"
#include "output/Mailversand.h"

#include <atomic>

// Delivers one mail through libcurl, blocking until the server has accepted or refused it: TLS
// from the first byte (smtps), TLS 1.2 or newer, the server's certificate and host name checked
// (against the account's CA file, else the system's trusted certificates), login with the
// account's mailbox and password. A MIME message of an empty text part and the HTML part as
// alternatives, plus the attachment in Base64. Setting `abbruch` ends the transfer early.
Versandergebnis SmtpsSenden(const Mailkonto& konto, const Mailnachricht& nachricht,
                            const std::atomic_bool& abbruch);
