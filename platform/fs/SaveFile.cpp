#include "platform/fs/SaveFile.h"

namespace qvr::fs {

bool commitSaved(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace qvr::fs
