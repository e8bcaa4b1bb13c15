#pragma once
// The documents library in the program: the File menu's "Documenti..." opens the documents
// window on the open league, with a private temporary folder kept for the program's run and
// the mail composer for sending a document.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaDocumenti(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
