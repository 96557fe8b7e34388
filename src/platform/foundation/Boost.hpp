#pragma once

#include <boost/optional.hpp>
#include <boost/uuid/uuid.hpp>

namespace ksboost = boost;
