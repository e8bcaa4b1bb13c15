#include "common/RuntimeError.h"

namespace qvr {

RuntimeError::RuntimeError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
{
}

RuntimeError RuntimeError::of(int number)
{
    QString text;
    switch (number) {
    case InvalidArgument: text = QStringLiteral("Chiamata di routine o argomento non validi"); break;
    case Overflow: text = QStringLiteral("Overflow"); break;
    case OutOfMemory: text = QStringLiteral("Memoria esaurita"); break;
    case SubscriptOutOfRange: text = QStringLiteral("Indice non compreso nell'intervallo"); break;
    case TypeMismatch: text = QStringLiteral("Tipo non corrispondente"); break;
    case FileNotFound: text = QStringLiteral("Impossibile trovare il file"); break;
    case DeviceUnavailable: text = QStringLiteral("Periferica non disponibile"); break;
    case PermissionDenied: text = QStringLiteral("Autorizzazione negata"); break;
    case PathFileAccess: text = QStringLiteral("Errore di accesso al percorso/file"); break;
    case PathNotFound: text = QStringLiteral("Impossibile trovare il percorso"); break;
    default: text = QStringLiteral("Errore definito dall'applicazione o dall'oggetto"); break;
    }
    return RuntimeError(number, text);
}

} // namespace qvr
