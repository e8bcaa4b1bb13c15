#pragma once
// The reports of the view windows, plugged into the main window's print, export and send
// commands: one options window and one preview for the main window, its output folder, its
// printer and mail composer.
namespace qvr {

class ComandiArchivio;
class frmQVR2000;

void collegaReport(ComandiArchivio &comandi, frmQVR2000 &finestra);

} // namespace qvr
