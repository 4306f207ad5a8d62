(safe_mod_func_int8_t_s_s)(){extern*strsep()extern;int);struct{char c;int f1}struct S g{g.f1=0;
