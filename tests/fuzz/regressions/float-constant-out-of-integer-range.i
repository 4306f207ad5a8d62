static const long long x = 1.8e19f;
long long y = 9.3e18;
