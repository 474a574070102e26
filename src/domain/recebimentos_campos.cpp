// generated from tools/gen/domain_records/recebimentos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/recebimentos_campos.h"

#include "domain/recebimentos.h"
#include "enums/t_enum.h"
