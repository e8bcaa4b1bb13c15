#pragma once
// What every HTTP request of platform/inet sets on its libcurl handle: the library started
// once per process, the address, http and https only (also after a redirect, at most five),
// no signals, certificates and host names verified.
#include <QByteArray>

#include <curl/curl.h>

namespace qvr::inet {

// A new handle for `indirizzo` (which must outlive the transfer); nullptr when libcurl fails.
CURL *ApriHttp(const QByteArray &indirizzo);

} // namespace qvr::inet
