#pragma once
// The published documents: each document marked for the site is written into the site's doc
// folder as "<ID>_<file name>" (again only when its MD5 there differs from the stored one),
// and listed in qvrDocumentiDati.js.
#include <QString>

namespace qvr::sito {

struct ContestoSito;

// `cartellaSito`: the site folder (doc and js are inside it).
void ScriviDatiDocumenti(ContestoSito &c, const QString &cartellaSito);

// "12_regolamento.pdf": the document's ID, "_" and the bare stored name; "" when the stored
// name has no file part or holds a character the upload could never carry (such a document
// is not published, and the generation says so).
QString NomeDocumentoPubblicato(qint32 id, const QString &nomefile);

} // namespace qvr::sito
