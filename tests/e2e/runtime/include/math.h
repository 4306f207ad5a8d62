/* The few mathematical functions of the execution-test runtime. */
#ifndef _MATH_H
#define _MATH_H

double fabs(double x);
float fabsf(float x);

#endif
