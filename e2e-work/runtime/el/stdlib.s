	.text
	.section	.mdebug.abi32,"",@progbits
	.nan	legacy
	.module	fp=xx
	.module	nooddspreg
	.text
	.file	"stdlib.c"
	.globl	exit                            # -- Begin function exit
	.p2align	2
	.type	exit,@function
	.set	nomicromips
	.set	nomips16
	.ent	exit
exit:                                   # @exit
	.frame	$sp,24,$ra
	.mask 	0x80010000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	jal	__rt_flush
	move	$16, $4
$BB0_1:                                 # =>This Inner Loop Header: Depth=1
	addiu	$4, $zero, 4001
	move	$5, $16
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	j	$BB0_1
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	exit
$func_end0:
	.size	exit, ($func_end0)-exit
                                        # -- End function
	.globl	abort                           # -- Begin function abort
	.p2align	2
	.type	abort,@function
	.set	nomicromips
	.set	nomips16
	.ent	abort
abort:                                  # @abort
	.frame	$sp,24,$ra
	.mask 	0x80000000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	jal	__rt_flush
	nop
	addiu	$4, $zero, 4020
	addiu	$5, $zero, 0
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	move	$5, $2
	addiu	$4, $zero, 4037
	addiu	$6, $zero, 6
	jal	__rt_syscall
	addiu	$7, $zero, 0
$BB1_1:                                 # =>This Inner Loop Header: Depth=1
	addiu	$4, $zero, 4001
	addiu	$5, $zero, 134
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	j	$BB1_1
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	abort
$func_end1:
	.size	abort, ($func_end1)-abort
                                        # -- End function
	.globl	cacheflush                      # -- Begin function cacheflush
	.p2align	2
	.type	cacheflush,@function
	.set	nomicromips
	.set	nomips16
	.ent	cacheflush
cacheflush:                             # @cacheflush
	.frame	$sp,24,$ra
	.mask 	0x80000000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	move	$7, $6
	move	$6, $5
	move	$5, $4
	jal	__rt_syscall
	addiu	$4, $zero, 4147
	lw	$ra, 20($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 24
	.set	at
	.set	macro
	.set	reorder
	.end	cacheflush
$func_end2:
	.size	cacheflush, ($func_end2)-cacheflush
                                        # -- End function
	.globl	malloc                          # -- Begin function malloc
	.p2align	2
	.type	malloc,@function
	.set	nomicromips
	.set	nomips16
	.ent	malloc
malloc:                                 # @malloc
	.frame	$sp,48,$ra
	.mask 	0x807f0000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -48
	sw	$ra, 44($sp)                    # 4-byte Folded Spill
	sw	$22, 40($sp)                    # 4-byte Folded Spill
	sw	$21, 36($sp)                    # 4-byte Folded Spill
	sw	$20, 32($sp)                    # 4-byte Folded Spill
	sw	$19, 28($sp)                    # 4-byte Folded Spill
	sw	$18, 24($sp)                    # 4-byte Folded Spill
	sw	$17, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	lui	$1, 32767
	sltu	$1, $1, $4
	bnez	$1, $BB3_38
	addiu	$16, $zero, 0
# %bb.1:
	addiu	$1, $4, 15
	addiu	$2, $zero, -8
	and	$19, $1, $2
	addiu	$1, $zero, 16
	sltu	$1, $1, $19
	bnez	$1, $BB3_3
	move	$18, $19
# %bb.2:
	addiu	$18, $zero, 16
$BB3_3:
	lui	$1, 1
	sltu	$1, $1, $18
	bnez	$1, $BB3_5
	nop
# %bb.4:
	lui	$19, 1
$BB3_5:
	lui	$20, %hi(free_list)
	lui	$21, %hi(heap_end)
	addiu	$22, $zero, -8
$BB3_6:                                 # =>This Loop Header: Depth=1
                                        #     Child Loop BB3_8 Depth 2
                                        #     Child Loop BB3_17 Depth 2
	lw	$4, %lo(free_list)($20)
	beqz	$4, $BB3_11
	nop
# %bb.7:                                #   in Loop: Header=BB3_6 Depth=1
	lw	$5, 0($4)
	sltu	$1, $5, $18
	beqz	$1, $BB3_29
	nop
$BB3_8:                                 #   Parent Loop BB3_6 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lw	$2, 4($4)
	beqz	$2, $BB3_11
	nop
# %bb.9:                                #   in Loop: Header=BB3_8 Depth=2
	lw	$5, 0($2)
	sltu	$1, $5, $18
	move	$3, $4
	bnez	$1, $BB3_8
	move	$4, $2
# %bb.10:
	j	$BB3_30
	nop
$BB3_11:                                #   in Loop: Header=BB3_6 Depth=1
	lw	$2, %lo(heap_end)($21)
	bnez	$2, $BB3_15
	nop
# %bb.12:                               #   in Loop: Header=BB3_6 Depth=1
	addiu	$4, $zero, 4045
	addiu	$5, $zero, 0
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	addiu	$1, $2, 7
	and	$17, $1, $22
	beq	$17, $2, $BB3_15
	sw	$2, %lo(heap_end)($21)
# %bb.13:                               #   in Loop: Header=BB3_6 Depth=1
	addiu	$16, $zero, 0
	addiu	$4, $zero, 4045
	move	$5, $17
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	bne	$2, $17, $BB3_38
	nop
# %bb.14:                               #   in Loop: Header=BB3_6 Depth=1
	sw	$17, %lo(heap_end)($21)
	move	$2, $17
$BB3_15:                                #   in Loop: Header=BB3_6 Depth=1
	addu	$17, $2, $19
	addiu	$16, $zero, 0
	addiu	$4, $zero, 4045
	move	$5, $17
	addiu	$6, $zero, 0
	jal	__rt_syscall
	addiu	$7, $zero, 0
	bne	$17, $2, $BB3_38
	nop
# %bb.16:                               #   in Loop: Header=BB3_6 Depth=1
	lw	$2, %lo(heap_end)($21)
	sw	$19, 0($2)
	sw	$17, %lo(heap_end)($21)
	addiu	$5, $20, %lo(free_list)
	addiu	$4, $zero, 0
$BB3_17:                                #   Parent Loop BB3_6 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	move	$3, $4
	lw	$4, 0($5)
	beqz	$4, $BB3_19
	nop
# %bb.18:                               #   in Loop: Header=BB3_17 Depth=2
	sltu	$1, $4, $2
	bnez	$1, $BB3_17
	addiu	$5, $4, 4
$BB3_19:                                #   in Loop: Header=BB3_6 Depth=1
	beqz	$4, $BB3_23
	nop
# %bb.20:                               #   in Loop: Header=BB3_6 Depth=1
	addu	$1, $2, $19
	beq	$1, $4, $BB3_26
	nop
# %bb.21:                               #   in Loop: Header=BB3_6 Depth=1
	move	$5, $19
	bnez	$3, $BB3_24
	sw	$4, 4($2)
# %bb.22:                               #   in Loop: Header=BB3_6 Depth=1
	j	$BB3_27
	nop
$BB3_23:                                #   in Loop: Header=BB3_6 Depth=1
	addiu	$4, $zero, 0
	move	$5, $19
	beqz	$3, $BB3_27
	sw	$4, 4($2)
$BB3_24:                                #   in Loop: Header=BB3_6 Depth=1
	lw	$6, 0($3)
	addu	$1, $3, $6
	beq	$1, $2, $BB3_28
	nop
# %bb.25:                               #   in Loop: Header=BB3_6 Depth=1
	j	$BB3_6
	sw	$2, 4($3)
$BB3_26:                                #   in Loop: Header=BB3_6 Depth=1
	lw	$1, 0($4)
	addu	$5, $1, $19
	sw	$5, 0($2)
	lw	$4, 4($4)
	bnez	$3, $BB3_24
	sw	$4, 4($2)
$BB3_27:                                #   in Loop: Header=BB3_6 Depth=1
	j	$BB3_6
	sw	$2, %lo(free_list)($20)
$BB3_28:                                #   in Loop: Header=BB3_6 Depth=1
	sw	$4, 4($3)
	addu	$1, $6, $5
	j	$BB3_6
	sw	$1, 0($3)
$BB3_29:
	addiu	$3, $zero, 0
	move	$2, $4
$BB3_30:
	subu	$5, $5, $18
	sltiu	$1, $5, 16
	bnez	$1, $BB3_33
	nop
# %bb.31:
	addu	$4, $2, $18
	sw	$5, 0($4)
	lw	$1, 4($2)
	sw	$1, 4($4)
	beqz	$3, $BB3_35
	sw	$18, 0($2)
# %bb.32:
	j	$BB3_37
	sw	$4, 4($3)
$BB3_33:
	lw	$4, 4($2)
	beqz	$3, $BB3_36
	nop
# %bb.34:
	j	$BB3_37
	sw	$4, 4($3)
$BB3_35:
	lui	$1, %hi(free_list)
	j	$BB3_37
	sw	$4, %lo(free_list)($1)
$BB3_36:
	lui	$1, %hi(free_list)
	sw	$4, %lo(free_list)($1)
$BB3_37:
	sw	$zero, 4($2)
	addiu	$16, $2, 8
$BB3_38:
	move	$2, $16
	lw	$16, 16($sp)                    # 4-byte Folded Reload
	lw	$17, 20($sp)                    # 4-byte Folded Reload
	lw	$18, 24($sp)                    # 4-byte Folded Reload
	lw	$19, 28($sp)                    # 4-byte Folded Reload
	lw	$20, 32($sp)                    # 4-byte Folded Reload
	lw	$21, 36($sp)                    # 4-byte Folded Reload
	lw	$22, 40($sp)                    # 4-byte Folded Reload
	lw	$ra, 44($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 48
	.set	at
	.set	macro
	.set	reorder
	.end	malloc
$func_end3:
	.size	malloc, ($func_end3)-malloc
                                        # -- End function
	.globl	free                            # -- Begin function free
	.p2align	2
	.type	free,@function
	.set	nomicromips
	.set	nomips16
	.ent	free
free:                                   # @free
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	beqz	$4, $BB4_12
	nop
# %bb.1:
	lui	$1, %hi(free_list)
	addiu	$6, $1, %lo(free_list)
	addiu	$2, $4, -8
	addiu	$5, $zero, 0
$BB4_2:                                 # =>This Inner Loop Header: Depth=1
	move	$3, $5
	lw	$5, 0($6)
	beqz	$5, $BB4_4
	nop
# %bb.3:                                #   in Loop: Header=BB4_2 Depth=1
	sltu	$1, $5, $2
	bnez	$1, $BB4_2
	addiu	$6, $5, 4
$BB4_4:
	beqz	$5, $BB4_10
	nop
# %bb.5:
	lw	$6, 0($2)
	addu	$1, $2, $6
	bne	$1, $5, $BB4_7
	nop
# %bb.6:
	lw	$1, 0($5)
	addu	$1, $1, $6
	sw	$1, 0($2)
	lw	$5, 4($5)
$BB4_7:
	beqz	$3, $BB4_11
	sw	$5, -4($4)
$BB4_8:
	lw	$4, 0($3)
	addu	$1, $3, $4
	beq	$1, $2, $BB4_13
	nop
# %bb.9:
	jr	$ra
	sw	$2, 4($3)
$BB4_10:
	addiu	$5, $zero, 0
	bnez	$3, $BB4_8
	sw	$5, -4($4)
$BB4_11:
	lui	$1, %hi(free_list)
	sw	$2, %lo(free_list)($1)
$BB4_12:
	jr	$ra
	nop
$BB4_13:
	lw	$1, 0($2)
	sw	$5, 4($3)
	addu	$1, $1, $4
	jr	$ra
	sw	$1, 0($3)
	.set	at
	.set	macro
	.set	reorder
	.end	free
$func_end4:
	.size	free, ($func_end4)-free
                                        # -- End function
	.globl	fabs                            # -- Begin function fabs
	.p2align	2
	.type	fabs,@function
	.set	nomicromips
	.set	nomips16
	.ent	fabs
fabs:                                   # @fabs
	.frame	$sp,16,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -16
	sdc1	$f12, 8($sp)
	lw	$1, 8($sp)
	sw	$1, 0($sp)
	lui	$1, 32767
	ori	$1, $1, 65535
	lw	$2, 12($sp)
	and	$1, $2, $1
	sw	$1, 4($sp)
	ldc1	$f0, 0($sp)
	jr	$ra
	addiu	$sp, $sp, 16
	.set	at
	.set	macro
	.set	reorder
	.end	fabs
$func_end5:
	.size	fabs, ($func_end5)-fabs
                                        # -- End function
	.globl	fabsf                           # -- Begin function fabsf
	.p2align	2
	.type	fabsf,@function
	.set	nomicromips
	.set	nomips16
	.ent	fabsf
fabsf:                                  # @fabsf
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	lui	$1, 32767
	ori	$1, $1, 65535
	mfc1	$2, $f12
	nop
	and	$1, $2, $1
	jr	$ra
	mtc1	$1, $f0
	.set	at
	.set	macro
	.set	reorder
	.end	fabsf
$func_end6:
	.size	fabsf, ($func_end6)-fabsf
                                        # -- End function
	.type	free_list,@object               # @free_list
	.local	free_list
	.comm	free_list,4,4
	.type	heap_end,@object                # @heap_end
	.local	heap_end
	.comm	heap_end,4,4
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.text
