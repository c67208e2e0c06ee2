// The one part of the toolkit that needs Qt Multimedia, built as a module of its own.
// The sound player loads it at the first sound: linked into the programs, Qt Multimedia
// would bring some twenty more shared libraries (audio server, codecs, networking) into
// every start, also when no sound is ever played.
#include <QSoundEffect>

#include <new>

// A new sound effect owned by parent; nullptr if it cannot be made.
extern "C" Q_DECL_EXPORT QObject* trioCreateSoundEffect(QObject* parent)
{
    return new (std::nothrow) QSoundEffect(parent);
}
