#pragma once
// The windows of the other layers that the main window's commands open, tied to a main
// window as the program ties them at its start: mail, documents, downloads, the site,
// league export and import, the league settings and the competition wizard. Tests that go
// through every command of the program tie them the same way.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaProgramma(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
