-- Indexes beyond the keys of the table description, for the reads of billing:
-- a connection's previous debt (its documents by due date), the receipts of
-- a run (cycle and period), the receipts of a period (those of other cycles,
-- which a run may not bill again) and the lines of a document. A connection
-- has at most one reading a period.
ALTER TABLE ctb_docemitidos_cab
  ADD INDEX ix_Suministro_FecVenc (Id_Suministro, FecVenc),
  ADD INDEX ix_Ciclo_PerFact (Id_Ciclo, Id_PerFact),
  ADD INDEX ix_PerFact_Suministro (Id_PerFact, Id_Suministro);
ALTER TABLE ctb_docemitidos_det ADD INDEX ix_Id_Documento (Id_Documento);
ALTER TABLE ope_medidas ADD UNIQUE INDEX ix_Suministro_Periodo (Id_Suministro, Id_Periodo);
-- One billing run per cycle and period: two workstations programming a cycle
-- at once cannot double a run.
ALTER TABLE fac_ciclos_programacion ADD UNIQUE INDEX ix_Ciclo_Periodo (Id_Ciclo, Id_Periodo);
-- A user is granted a branch once; the grant is a plain insert that the key
-- turns into nothing when the row exists (an INSERT ... SELECT over the same
-- table locks it whole and, with other writers at work, fails to take its
-- auto-increment value).
ALTER TABLE seg_suc_user ADD UNIQUE INDEX ix_Sucursal_User (Id_Sucursal, Id_User);

-- ---- Customer service: interaction numbering
-- A correlative is never handed out twice at a branch: each of the three
-- correlative fields of the register is unique with the attention branch.
-- The placeholder "XXXXXXXXXXX" (a field that does not apply to the row's
-- kind) is left out through an invisible generated column that is null for
-- it, as for an empty field; nulls never collide.
ALTER TABLE atc_interaccion_registros
  ADD COLUMN Uq_Solicitud char(11) AS (NULLIF(NULLIF(TRIM(Id_Solicitud), 'XXXXXXXXXXX'), '')) VIRTUAL INVISIBLE,
  ADD COLUMN Uq_Reclamo char(11) AS (NULLIF(NULLIF(TRIM(Id_Reclamo), 'XXXXXXXXXXX'), '')) VIRTUAL INVISIBLE,
  ADD COLUMN Uq_Reporte char(11) AS (NULLIF(NULLIF(TRIM(Id_Reporte), 'XXXXXXXXXXX'), '')) VIRTUAL INVISIBLE,
  ADD UNIQUE INDEX ix_Sucursal_Solicitud (Id_SucAtencion, Uq_Solicitud),
  ADD UNIQUE INDEX ix_Sucursal_Reclamo (Id_SucAtencion, Uq_Reclamo),
  ADD UNIQUE INDEX ix_Sucursal_Reporte (Id_SucAtencion, Uq_Reporte);
-- One counter row per interaction kind and branch: the program that makes
-- the missing ones passes over a pair another workstation made meanwhile.
ALTER TABLE atc_interacc_correlativos ADD UNIQUE INDEX ix_Interaccion_Sucursal (Id_Interaccion, Id_Sucursal);
