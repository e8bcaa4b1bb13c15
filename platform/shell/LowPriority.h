#pragma once
// The program's own scheduling priority lowered for a long job and given back after it, so a
// recalculation of a whole season leaves the desktop responsive.
//
// On Linux a thread may always lower its priority (raise its nice value), but taking it back
// needs the CAP_SYS_NICE privilege or an RLIMIT_NICE large enough, which ordinary accounts
// seldom have. Lowering without a way back would leave the program slow for the rest of its
// run, so the priority is lowered only when it can be given back; otherwise the job runs at
// the priority it had. What is lowered is the calling thread's priority: the program's long
// jobs run on its main thread.
namespace qvr::shell {

class LowPriority
{
public:
    // `lower` false: nothing changes (the option that asks for it is off).
    explicit LowPriority(bool lower);
    // Gives the priority back.
    ~LowPriority();

    LowPriority(const LowPriority &) = delete;
    LowPriority &operator=(const LowPriority &) = delete;

    // Gives the priority back now (at a stop); again changes nothing.
    void restore();

private:
    bool m_lowered = false;
    int m_previous = 0;
};

// The calling thread's nice value (0 normal, 19 the lowest priority).
int currentNice();
// True when the calling thread could raise its priority back to `nice` after lowering it.
bool mayRaisePriorityTo(int nice);

} // namespace qvr::shell
