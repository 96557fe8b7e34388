#pragma once

// The one include a caller needs.

#include "KovVisual/collections/ElementSequence.hpp"
#include "KovVisual/collections/UnorderedElementSet.hpp"
#include "KovVisual/elements/Elements.hpp"
#include "KovVisual/host/Conversions.hpp"
#include "KovVisual/host/EntryPoints.hpp"
#include "KovVisual/preferences/PlotPreferences.hpp"
#include "KovVisual/types/DatatypeSerializer.hpp"
#include "KovVisual/types/PrimitiveCollections.hpp"
#include "platform/classes/Script.hpp"
#include "platform/foundation/HostError.hpp"
#include "platform/foundation/MessageCatalog.hpp"
#include "platform/foundation/Text.hpp"
#include "platform/hx/EmptyParentPackage.hpp"
#include "platform/model/Messages.hpp"
#include "platform/simulation/HostFunctions.hpp"
