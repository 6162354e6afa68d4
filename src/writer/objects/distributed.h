/*
 * Declares the writers for distributed mappings and pools, each with a struct of pointers to its
 * optional parts.
 */
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"

namespace zqxml {

// The four names are all const char* and the numbers all const uint32_t*, so two values swapped in
// a positional initializer still compile. The form comes before its server here.
struct DistributedMappingParts {
  const char* fromForm;
  const char* fromServer;
  const char* toForm;
  const char* toServer;
  const uint32_t* enabled;
  const uint32_t* updateCode;
  const uint32_t* transferMode;
  const uint32_t* mapType;
  const uint32_t* returnMapType;
  const uint32_t* defaultMap;
  const uint32_t* duplicateAction;
  const uint32_t* patternMatch;
  const uint32_t* requiredFields;
  const uint32_t* retryTime;
  const char* mapping;
  const char* returnMapping;
  const char* matchQualification;
  const char* excludeFields;
  const char* returnExcludeFields;
};

// Numbers are held by pointer so that a flag of 0 differs from a flag that was not given.
struct DistributedPoolParts {
  const uint32_t* enabled;
  const uint32_t* defaultPool;
  const uint32_t* threadCount;
  const char* connection;
  const uint32_t* polling;
  const uint32_t* pollingInterval;
};

void WriteDSOMappingObject(Element object, const ObjectHead& head, const DistributedMappingParts& map);
void WriteDSOPoolObject(Element object, const ObjectHead& head, const DistributedPoolParts& pool);

}  // namespace zqxml
