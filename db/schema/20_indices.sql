-- Indexes beyond the keys of the table description, for the reads of billing:
-- a connection's previous debt (its documents by due date), the receipts of
-- a run (cycle and period), the receipts of a period (those of other cycles,
-- which a run may not bill again), the document of a budget and the lines of
-- a document. A connection has at most one reading a period.
ALTER TABLE ctb_docemitidos_cab
  ADD INDEX ix_Suministro_FecVenc (Id_Suministro, FecVenc),
  ADD INDEX ix_Ciclo_PerFact (Id_Ciclo, Id_PerFact),
  ADD INDEX ix_PerFact_Suministro (Id_PerFact, Id_Suministro),
  ADD INDEX ix_Id_DocRef (Id_DocRef);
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

-- ---- Cash desk and accounting
-- A series text is unique within its document type, whatever the branch:
-- two workstations creating the same series at once cannot both save it.
ALTER TABLE ctb_series ADD UNIQUE INDEX ix_Documento_Serie (Id_Documento, Serie);
-- A document is found by its series and number, so a pair belongs to one
-- document only: an issuing run that took a number twice stops there.
-- Documents without a series or number (an empty or missing Id_Serie or
-- Correlativo) are outside the rule; the invisible column that carries it
-- is never seen by Select *, the inserts or the catalogue (its expression
-- trims the CHAR columns: the server indexes no expression that depends on
-- how CHAR values are padded). The customer finder reads a customer's
-- documents.
ALTER TABLE ctb_docemitidos_cab
  ADD COLUMN Serie_Correlativo varchar(20) AS
    (IF(RTRIM(Id_Serie) = '', NULL, CONCAT(RTRIM(Id_Serie), '|', RTRIM(Correlativo)))) VIRTUAL INVISIBLE,
  ADD UNIQUE INDEX ix_Serie_Correlativo (Serie_Correlativo),
  ADD INDEX ix_Id_Persona (Id_Persona);
-- The movements of a desk and the lines of a movement; the open desk of a
-- user; the lines of a count (a blind count's header, or the desk of a final count).
ALTER TABLE cja_movimientos_cabecera_caja ADD INDEX ix_Id_Caja (Id_Caja);
ALTER TABLE cja_movimientos_detalle_caja ADD INDEX ix_Id_Transaccion (Id_Transaccion);
ALTER TABLE cja_cajas ADD INDEX ix_User_Estado (Id_User, Estado);
ALTER TABLE cja_cuadre_det ADD INDEX ix_Cuadre (Id_Cuadre, Tipo_Cuadre);
-- Field operations. A person stands once in an order's crew, and a vehicle
-- and an operator once among its vehicle lines; a sublot stands in one
-- route. The windows check their own copy first; these rules settle two
-- workstations adding the same line at once.
ALTER TABLE ope_ordentrabajo_personal ADD UNIQUE INDEX ix_Orden_Personal (Id_Orden, Id_Personal);
ALTER TABLE ope_ordentrabajo_vehiculo
  ADD UNIQUE INDEX ix_Orden_Vehiculo (Id_Orden, Id_Vehiculo),
  ADD UNIQUE INDEX ix_Orden_Operador (Id_Orden, Id_Operador);
ALTER TABLE ope_rutas_det ADD UNIQUE INDEX ix_SubLote (Id_SubLote);
-- The properties on a street, in a zone, of an owner and of a district: a
-- change to one of these rewrites the search and list rows of its properties
-- (gen_predios_busqueda, gen_predios_listado).
ALTER TABLE gen_predios
  ADD INDEX ix_Id_Ubigeo (Id_Ubigeo),
  ADD INDEX ix_Id_Calle (Id_Calle),
  ADD INDEX ix_Id_Zona (Id_Zona),
  ADD INDEX ix_Id_Propietario (Id_Propietario);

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
-- The lines of a budget (its window, its print and its invoicing read them
-- by the budget).
ALTER TABLE psp_presupuesto_det ADD INDEX ix_Id_Presupuesto (Id_Presupuesto);
