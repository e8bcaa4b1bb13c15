#pragma once
// A piece of a test run in a child process forked from the test's: it starts from the test's
// state as it stands, memory and open files, and leaves nothing of its own in the test's
// memory. Its failures (EXPECT_..., ADD_FAILURE) are the test's, at their own files and lines.
#include <QByteArray>

#include <functional>
#include <optional>
#include <string>

namespace qvr::test {

// Whether this process can be forked for a piece: one thread alone (a fork takes only the
// calling one), and no display of its own to share with the child.
bool SiPuoBiforcare();

// Runs `pezzo` in a forked child and gives back the bytes it returned; nothing when the child
// did not end well, which a failure named `nome` then says.
std::optional<QByteArray> NelFiglio(const std::string &nome, const std::function<QByteArray()> &pezzo);

} // namespace qvr::test
