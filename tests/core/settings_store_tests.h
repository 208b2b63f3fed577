// The settings objects on a store, run on every registry backend (see registry_contract.h).
#pragma once

#include "core/registry_contract.h"

namespace lumivane {

class CatalogueOnStore : public RegistryContract {};
class SaverExtrasOnStore : public RegistryContract {};

}  // namespace lumivane
