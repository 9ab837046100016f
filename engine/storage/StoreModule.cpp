/*
 * Both hooks commit the held writes; Save logs its own failures.
 */
#include "engine/storage/StoreModule.h"

#include "engine/storage/KeyValueStore.h"

namespace engine {

void StoreModule::OnPause() { store_.Save(); }
void StoreModule::OnQuit() { store_.Save(); }

}  // namespace engine
