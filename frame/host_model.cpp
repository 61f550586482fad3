/*
 * Asks the host afresh at each call; the model is never kept.
 */
#include "frame/host_model.h"

DDModel& modelOf(CalculationHost& host) {
    DDModel* model = host.getModel();
    if (model == nullptr) throw MissingModel();
    return *model;
}
