#pragma once
// The site windows in the program: "ID_GeneraSito" opens the site wizard and, after its OK
// with the upload asked for, the differential upload window; "ID_CaricaSito" opens the upload
// window. Both commands are enabled from here on.
namespace qvr {

class ContestoApplicazione;
class frmQVR2000;

void CollegaSito(frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
