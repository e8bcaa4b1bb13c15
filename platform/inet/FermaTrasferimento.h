#pragma once
// The program's one stop flag for network transfers: a window's Stop button sets it, a run of
// transfers clears it when it starts and checks it while it reads.
namespace qvr::inet {

inline bool FermaTrasferimento = false;

} // namespace qvr::inet
